import type { CatalogEntry } from '../record';

export const voyagerProgram: CatalogEntry[] = [
  {
    id: 'voyager1',
    name: 'voyager1',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'voyager2',
    name: 'voyager2',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
];

export const apolloProgram: CatalogEntry[] = [
  {
    id: 'apollo1',
    name: 'apollo1',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'apollo4',
    name: 'apollo4',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'apollo5',
    name: 'apollo5',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'apollo6',
    name: 'apollo6',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'apollo7',
    name: 'apollo7',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'apollo8',
    name: 'apollo8',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'apollo9',
    name: 'apollo9',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'apollo10',
    name: 'apollo10',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'apollo11',
    name: 'apollo11',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'apollo12',
    name: 'apollo12',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'apollo13',
    name: 'apollo13',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'apollo14',
    name: 'apollo14',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'apollo15',
    name: 'apollo15',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'apollo16',
    name: 'apollo16',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'apollo17',
    name: 'apollo17',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
];

export const artemisProgram: CatalogEntry[] = [
  {
    id: 'artemis1',
    name: 'artemis1',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'artemis2',
    name: 'artemis2',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'artemis3',
    name: 'artemis3',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'artemis4',
    name: 'artemis4',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'artemis5',
    name: 'artemis5',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
];

export const spaceTelescopes: CatalogEntry[] = [
  {
    id: 'hubble',
    name: 'hubble',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'jwst',
    name: 'jwst',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'chandra',
    name: 'chandra',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'euclid',
    name: 'euclid',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'nicer',
    name: 'nicer',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'kepler',
    name: 'kepler',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'tess',
    name: 'tess',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'spitzer',
    name: 'spitzer',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'gaia',
    name: 'gaia',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'fermi',
    name: 'fermi',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'herschel',
    name: 'herschel',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'planck',
    name: 'planck',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'wise',
    name: 'wise',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'comptongro',
    name: 'comptongro',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'xmmnewton',
    name: 'xmmnewton',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'hipparcos',
    name: 'hipparcos',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'swift',
    name: 'swift',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'nustar',
    name: 'nustar',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'galex',
    name: 'galex',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'iras',
    name: 'iras',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'cobe',
    name: 'cobe',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'wmap',
    name: 'wmap',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'soho',
    name: 'soho',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'sdo',
    name: 'sdo',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'parkersolarprobe',
    name: 'parkersolarprobe',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'romanspacetelescope',
    name: 'romanspacetelescope',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'integral',
    name: 'integral',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'rosat',
    name: 'rosat',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'spektrrg',
    name: 'spektrrg',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'hinode',
    name: 'hinode',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'einsteinobservatory',
    name: 'einsteinobservatory',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
];

export const spaceProbes: CatalogEntry[] = [
  {
    id: 'cassini',
    name: 'cassini',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'galileo',
    name: 'galileo',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'newhorizons',
    name: 'newhorizons',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'juno',
    name: 'juno',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'pioneer10',
    name: 'pioneer10',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'pioneer11',
    name: 'pioneer11',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'mariner4',
    name: 'mariner4',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'mariner10',
    name: 'mariner10',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'magellan',
    name: 'magellan',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'messenger',
    name: 'messenger',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'dawn',
    name: 'dawn',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'rosetta',
    name: 'rosetta',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'viking1',
    name: 'viking1',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'osirisrex',
    name: 'osirisrex',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'hayabusa',
    name: 'hayabusa',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'hayabusa2',
    name: 'hayabusa2',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'lucy',
    name: 'lucy',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'bepicolombo',
    name: 'bepicolombo',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'juice',
    name: 'juice',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'akatsuki',
    name: 'akatsuki',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'nearshoemaker',
    name: 'nearshoemaker',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'ulysses',
    name: 'ulysses',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'stardust',
    name: 'stardust',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
];

export const spaceStations: CatalogEntry[] = [
  {
    id: 'iss',
    name: 'iss',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
];

export const marsRovers: CatalogEntry[] = [
  {
    id: 'sojourner',
    name: 'sojourner',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'spirit',
    name: 'spirit',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'opportunity',
    name: 'opportunity',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'curiosity',
    name: 'curiosity',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'perseverance',
    name: 'perseverance',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'zhurong',
    name: 'zhurong',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
];

export const moonRovers: CatalogEntry[] = [
  {
    id: 'lunokhod1',
    name: 'lunokhod1',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'lunokhod2',
    name: 'lunokhod2',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'apolllrv',
    name: 'apolllrv',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'yutu',
    name: 'yutu',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'yutu2',
    name: 'yutu2',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'pragyan',
    name: 'pragyan',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'lev1',
    name: 'lev1',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
];

export const asteroidRovers: CatalogEntry[] = [
  {
    id: 'minerva2',
    name: 'minerva2',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
];
