import type { CatalogEntry } from '../record';

export const galaxyClusters: CatalogEntry[] = [
  {
    id: 'virgo',
    name: 'virgo',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'coma',
    name: 'coma',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'bullet',
    name: 'bullet',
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
    id: 'elgordo',
    name: 'elgordo',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'sagittariuscluster',
    name: 'sagittariuscluster',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
];

export const starClusters: CatalogEntry[] = [
  {
    id: 'pleiades',
    name: 'pleiades',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'orioncluster',
    name: 'orioncluster',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'hercules',
    name: 'hercules',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'hyades',
    name: 'hyades',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'omegacentauri',
    name: 'omegacentauri',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'beehive',
    name: 'beehive',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: '47tucanae',
    name: '47tucanae',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'doublecluster',
    name: 'doublecluster',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
];
