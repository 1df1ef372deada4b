import type { CatalogEntry } from '../record';

export const spiralGalaxies: CatalogEntry[] = [
  {
    id: 'milkyway',
    name: 'milkyway',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'andromeda',
    name: 'andromeda',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'blackeye',
    name: 'blackeye',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'whirlpool',
    name: 'whirlpool',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
  {
    id: 'pinwheel',
    name: 'pinwheel',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
];

export const ellipticalGalaxies: CatalogEntry[] = [
  {
    id: 'm87',
    name: 'm87',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
];

export const irregularGalaxies: CatalogEntry[] = [
  {
    id: 'cigar',
    name: 'cigar',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
];

export const lenticularGalaxies: CatalogEntry[] = [
  {
    id: 'sombrero',
    name: 'sombrero',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
];

export const activeGalaxies: CatalogEntry[] = [
  {
    id: 'centaurus',
    name: 'centaurus',
    description: 'Stand-in record awaiting its text',
    wikiContent: '',
  },
];

// The barred and unbarred rows repeat spiral galaxies already listed above;
// assembly keeps the first occurrence, so these rows contribute no records.
const pick = (ids: string[]) => spiralGalaxies.filter((entry) => ids.includes(entry.id));
export const barredSpiralGalaxies: CatalogEntry[] = pick(['milkyway', 'andromeda']);
export const unbarredSpiralGalaxies: CatalogEntry[] = pick(['blackeye', 'whirlpool', 'pinwheel']);
