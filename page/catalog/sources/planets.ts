import type { CatalogEntry } from '../record';

export const terrestrialPlanets: CatalogEntry[] = [
  {
    id: 'mercury',
    name: 'mercury',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'venus',
    name: 'venus',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'earth',
    name: 'earth',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'mars',
    name: 'mars',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
];

export const gasGiants: CatalogEntry[] = [
  {
    id: 'jupiter',
    name: 'jupiter',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'saturn',
    name: 'saturn',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
];

export const iceGiants: CatalogEntry[] = [
  {
    id: 'uranus',
    name: 'uranus',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'neptune',
    name: 'neptune',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
];

export const dwarfPlanets: CatalogEntry[] = [
  {
    id: 'pluto',
    name: 'pluto',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'ceres',
    name: 'ceres',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'eris',
    name: 'eris',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'makemake',
    name: 'makemake',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'quaoar',
    name: 'quaoar',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'orcus',
    name: 'orcus',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'gonggong',
    name: 'gonggong',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'sedna',
    name: 'sedna',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'salacia',
    name: 'salacia',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'varuna',
    name: 'varuna',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'ixion',
    name: 'ixion',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: '2002ms4',
    name: '2002ms4',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: '2003az84',
    name: '2003az84',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: '2004gv9',
    name: '2004gv9',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: '2002aw197',
    name: '2002aw197',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: '2013fy27',
    name: '2013fy27',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'varda',
    name: 'varda',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'huya',
    name: 'huya',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'chaos',
    name: 'chaos',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'teharonhiawako',
    name: 'teharonhiawako',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
];

export const protoplanets: CatalogEntry[] = [
  {
    id: 'vesta',
    name: 'vesta',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'pallas',
    name: 'pallas',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
];

export const oceanPlanets: CatalogEntry[] = [
  {
    id: 'kepler22b',
    name: 'kepler22b',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'gj1214b',
    name: 'gj1214b',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'proximab',
    name: 'proximab',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'trappist1e',
    name: 'trappist1e',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
];

export const lavaPlanets: CatalogEntry[] = [
  {
    id: 'wasp12b',
    name: 'wasp12b',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: '55cancrie',
    name: '55cancrie',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'k2141b',
    name: 'k2141b',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'lhs3844b',
    name: 'lhs3844b',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'toi849b',
    name: 'toi849b',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'corot7b',
    name: 'corot7b',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'kepler10b',
    name: 'kepler10b',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
];

export const carbonPlanets: CatalogEntry[] = [
  {
    id: 'psrj17191438b',
    name: 'psrj17191438b',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
];

export const chthonianPlanets: CatalogEntry[] = [
  {
    id: 'corot2b',
    name: 'corot2b',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
];

export const roguePlanets: CatalogEntry[] = [
  {
    id: 'sitters68',
    name: 'sitters68',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
];
