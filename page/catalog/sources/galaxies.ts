import type { CatalogEntry } from '../record';

export const spiralGalaxies: CatalogEntry[] = [
  {
    id: 'milkyway',
    name: 'Milky Way',
    description: 'Our home galaxy, a barred spiral seen from within',
    wikiContent: `The Milky Way is the barred spiral galaxy that contains the Solar System. Seen from inside its disc, it appears as a hazy band of light across the night sky. The Sun lies about 26,000 light-years from its centre, which holds the supermassive object Sagittarius A*.

Key Facts:
- Type: Barred spiral (SBbc)
- Diameter: About 100,000 light-years
- Mass: About 1–1.5 trillion times the Sun (with dark matter)
- Stars: 100–400 billion
- Significance: Home of the Solar System`,
  },
  {
    id: 'andromeda',
    name: 'Andromeda Galaxy',
    description: 'The nearest large spiral galaxy to the Milky Way',
    wikiContent: `The Andromeda Galaxy, M31, is the nearest large galaxy to the Milky Way and the largest member of the Local Group. It is visible to the naked eye as a faint smudge, and it is approaching us at about 110 km/s; the two galaxies may merge in several billion years.

Key Facts:
- Type: Spiral (SA(s)b)
- Diameter: About 150,000 light-years
- Mass: About 1–1.5 trillion times the Sun
- Distance: 2.5 million light-years
- Stars: About 1 trillion
- Significance: Most distant object easily seen with the naked eye`,
  },
  {
    id: 'blackeye',
    name: 'Black Eye Galaxy',
    description: 'A spiral galaxy with a dark band of dust over its core',
    wikiContent: `The Black Eye Galaxy, M64, is a spiral galaxy in Coma Berenices. A band of dark dust in front of its bright nucleus gives it the look of a black eye. Its outer gas rotates in the opposite direction to its inner stars and gas, probably the result of swallowing a smaller galaxy.

Key Facts:
- Type: Spiral (SA(rs)ab)
- Diameter: About 54,000 light-years
- Distance: About 17 million light-years
- Notable feature: Counter-rotating outer gas disc`,
  },
  {
    id: 'whirlpool',
    name: 'Whirlpool Galaxy',
    description: 'A grand-design spiral interacting with a companion',
    wikiContent: `The Whirlpool Galaxy, M51a, is a grand-design spiral in Canes Venatici, interacting with its small companion NGC 5195. In 1845 Lord Rosse saw its spiral pattern with his 72-inch telescope, the first galaxy in which a spiral structure was recognised.

Key Facts:
- Type: Grand-design spiral (SA(s)bc pec)
- Diameter: About 76,000 light-years
- Mass: About 160 billion times the Sun
- Distance: About 28 million light-years
- Significance: First galaxy seen to have spiral arms`,
  },
  {
    id: 'pinwheel',
    name: 'Pinwheel Galaxy',
    description: 'A large face-on spiral galaxy in Ursa Major',
    wikiContent: `The Pinwheel Galaxy, M101, is a large grand-design spiral seen face-on in Ursa Major, nearly twice the diameter of the Milky Way. Its lopsided arms are rich in star-forming regions, and two nearby supernovae, SN 2011fe and SN 2023ixf, were seen in it.

Key Facts:
- Type: Spiral (SAB(rs)cd)
- Diameter: About 170,000 light-years
- Distance: About 21 million light-years
- Stars: About 1 trillion
- Notable feature: Two supernovae observed since 2011`,
  },
];

export const ellipticalGalaxies: CatalogEntry[] = [
  {
    id: 'm87',
    name: 'M87',
    description: 'Giant elliptical galaxy with the first imaged black hole',
    wikiContent: `M87 is a supergiant elliptical galaxy near the centre of the Virgo Cluster. Its central black hole, 6.5 billion times the Sun's mass, drives a jet 5,000 light-years long and in 2019 became the first black hole ever imaged, by the Event Horizon Telescope.

Key Facts:
- Type: Supergiant elliptical (E0–1 pec)
- Mass: About 2.4 trillion times the Sun (within 100,000 light-years of its centre)
- Distance: About 54 million light-years
- Notable feature: About 12,000 globular clusters
- Significance: Source of the first image of a black hole`,
  },
];

export const irregularGalaxies: CatalogEntry[] = [
  {
    id: 'cigar',
    name: 'Cigar Galaxy',
    description: 'A starburst galaxy blasting out superwinds',
    wikiContent: `The Cigar Galaxy, M82, is a starburst galaxy in Ursa Major, seen nearly edge-on. A close encounter with its neighbour M81 triggered star formation about ten times as fast as in the Milky Way, and winds from its supernovae blow gas far out of its disc.

Key Facts:
- Type: Starburst, irregular (I0)
- Distance: About 12 million light-years
- Stars: About 30 billion
- Significance: Prototype of starburst galaxies`,
  },
];

export const lenticularGalaxies: CatalogEntry[] = [
  {
    id: 'sombrero',
    name: 'Sombrero Galaxy',
    description: 'A galaxy with a brilliant bulge and a dark dust lane',
    wikiContent: `The Sombrero Galaxy, M104, is a galaxy on the border of Virgo and Corvus, seen almost edge-on. A bright central bulge and a dark ring of dust make it look like a broad-brimmed hat; it has about 2,000 globular clusters and a supermassive central object of about a billion solar masses.

Key Facts:
- Type: Lenticular or spiral (SA(s)a)
- Diameter: About 50,000 light-years
- Mass: About 800 billion times the Sun
- Distance: About 30 million light-years`,
  },
];

export const activeGalaxies: CatalogEntry[] = [
  {
    id: 'centaurus',
    name: 'Centaurus A',
    description: 'The nearest radio galaxy, with jets from its core',
    wikiContent: `Centaurus A, NGC 5128, is a peculiar galaxy in Centaurus and one of the nearest active galaxies. A band of dust crosses its bright body, the remains of a merger, and its core drives jets and radio lobes that stretch about a million light-years.

Key Facts:
- Type: Lenticular or elliptical (S0 pec), active radio galaxy
- Diameter: About 60,000 light-years (visible body)
- Mass: About 1 trillion times the Sun
- Distance: About 12 million light-years
- Significance: Nearest radio galaxy to the Milky Way`,
  },
];

// The barred and unbarred rows repeat spiral galaxies already listed above;
// assembly keeps the first occurrence, so these rows contribute no records.
const pick = (ids: string[]) => spiralGalaxies.filter((entry) => ids.includes(entry.id));
export const barredSpiralGalaxies: CatalogEntry[] = pick(['milkyway', 'andromeda']);
export const unbarredSpiralGalaxies: CatalogEntry[] = pick(['blackeye', 'whirlpool', 'pinwheel']);
