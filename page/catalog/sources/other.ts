import type { CatalogEntry } from '../record';

export const nebulae: CatalogEntry[] = [
  {
    id: 'ringnebula',
    name: 'ringnebula',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'catseyenebula',
    name: 'catseyenebula',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'veilnebula',
    name: 'veilnebula',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'rosettenebula',
    name: 'rosettenebula',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'flamenebula',
    name: 'flamenebula',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'boomerangnebula',
    name: 'boomerangnebula',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'orion',
    name: 'orion',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'crab',
    name: 'crab',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'eagle',
    name: 'eagle',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'carina',
    name: 'carina',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'helix',
    name: 'helix',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'horsehead',
    name: 'horsehead',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
];

export const pulsars: CatalogEntry[] = [
  {
    id: 'crabpulsar',
    name: 'crabpulsar',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'vela',
    name: 'vela',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'psrb0943',
    name: 'psrb0943',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'psrj1748',
    name: 'psrj1748',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
];

export const magnetars: CatalogEntry[] = [
  {
    id: 'sgr1806',
    name: 'sgr1806',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'sgr1900',
    name: 'sgr1900',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'sgr0525',
    name: 'sgr0525',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: '4u0142',
    name: '4u0142',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
];

export const supernovae: CatalogEntry[] = [
  {
    id: 'sn1987a',
    name: 'sn1987a',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'sn1054',
    name: 'sn1054',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'tycho',
    name: 'tycho',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'sn1006',
    name: 'sn1006',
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
    id: 'sn2004dj',
    name: 'sn2004dj',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
];

export const quasars: CatalogEntry[] = [
  {
    id: '3c273',
    name: '3c273',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: '3c147',
    name: '3c147',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'j0529',
    name: 'j0529',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'oj287',
    name: 'oj287',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'apm08279',
    name: 'apm08279',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'ulas1120',
    name: 'ulas1120',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'uhz1',
    name: 'uhz1',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
];

export const zodiacConstellations: CatalogEntry[] = [
  {
    id: 'aries',
    name: 'aries',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'taurus',
    name: 'taurus',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'gemini',
    name: 'gemini',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'cancer',
    name: 'cancer',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'leo',
    name: 'leo',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'virgo',
    name: 'virgo',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'libra',
    name: 'libra',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'scorpius',
    name: 'scorpius',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'sagittarius',
    name: 'sagittarius',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'capricorn',
    name: 'capricorn',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'aquarius',
    name: 'aquarius',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'pisces',
    name: 'pisces',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
];

export const nonZodiacConstellations: CatalogEntry[] = [
  {
    id: 'orionconst',
    name: 'orionconst',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'ursamajor',
    name: 'ursamajor',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'cassiopeia',
    name: 'cassiopeia',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'ursaminor',
    name: 'ursaminor',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
];
