import type { CatalogEntry } from '../record';

export const stellarMassBlackHoles: CatalogEntry[] = [
  {
    id: 'cygnus',
    name: 'cygnus',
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
    id: 'unicorn',
    name: 'unicorn',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'annihilator',
    name: 'annihilator',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'gaiabh3',
    name: 'gaiabh3',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'cygnusx3',
    name: 'cygnusx3',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'lmcx1',
    name: 'lmcx1',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'lmcx3',
    name: 'lmcx3',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'm33x7',
    name: 'm33x7',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'gaiabh2',
    name: 'gaiabh2',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'a062000',
    name: 'a062000',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'v404cygni',
    name: 'v404cygni',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'groj0422',
    name: 'groj0422',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'groj1655',
    name: 'groj1655',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'grs1915',
    name: 'grs1915',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'gx3394',
    name: 'gx3394',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'xtej1650',
    name: 'xtej1650',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'xtej1118',
    name: 'xtej1118',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'xtej1550',
    name: 'xtej1550',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: '4u1543',
    name: '4u1543',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'grs1124',
    name: 'grs1124',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'grs1009',
    name: 'grs1009',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'gs2000',
    name: 'gs2000',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
];

export const supermassiveBlackHoles: CatalogEntry[] = [
  {
    id: 'sagittariusa',
    name: 'sagittariusa',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'gargantua',
    name: 'gargantua',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'messier87',
    name: 'messier87',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'phoenix',
    name: 'phoenix',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'ton618',
    name: 'ton618',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
];

export const primordialBlackHoles: CatalogEntry[] = [
  {
    id: 'abell2744qso1',
    name: 'abell2744qso1',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
];

export const intermediateMassBlackHoles: CatalogEntry[] = [];
