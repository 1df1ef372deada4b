import type { CatalogEntry } from '../record';

export const asteroids: CatalogEntry[] = [
  {
    id: 'ceres',
    name: 'ceres',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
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
  {
    id: 'apophis',
    name: 'apophis',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'bennu',
    name: 'bennu',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'psyche',
    name: 'psyche',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
];

export const comets: CatalogEntry[] = [
  {
    id: 'borisov',
    name: 'borisov',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'oumuamua',
    name: 'oumuamua',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'lovejoy',
    name: 'lovejoy',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'swifttuttle',
    name: 'swifttuttle',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'halley',
    name: 'halley',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'hale-bopp',
    name: 'hale-bopp',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'shoemaker-levy',
    name: 'shoemaker-levy',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'hyakutake',
    name: 'hyakutake',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'churyumov-gerasimenko',
    name: 'churyumov-gerasimenko',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
];
