import type { CatalogEntry } from '../record';

export const asteroids: CatalogEntry[] = [
  {
    id: 'ceres',
    name: 'Ceres',
    description: 'Dwarf planet and largest body of the asteroid belt',
    wikiContent: `Ceres is the largest body in the main asteroid belt and by far its most massive member. Giuseppe Piazzi found it in 1801, making it the first asteroid ever discovered; it was reclassified as a dwarf planet in 2006. NASA's Dawn probe orbited it from 2015 to 2018.

Key Facts:
- Type: Dwarf planet (C-type)
- Diameter: 939 km
- Distance from Sun: 2.77 AU (414 million km)
- Orbital period: 4.6 Earth years
- Discovery: January 1, 1801, by Giuseppe Piazzi
- Significance: First asteroid found; bright salt deposits in Occator crater`,
  },
  {
    id: 'vesta',
    name: 'Vesta',
    description: 'Brightest asteroid and a surviving protoplanet',
    wikiContent: `Vesta is the second most massive body in the asteroid belt and the brightest asteroid seen from Earth, at times visible to the naked eye. A giant impact carved the 505 km Rheasilvia basin at its south pole, and debris from Vesta reaches Earth as HED meteorites. Dawn orbited it in 2011 and 2012.

Key Facts:
- Type: Protoplanet (V-type asteroid)
- Diameter: 525 km
- Distance from Sun: 2.36 AU (353 million km)
- Orbital period: 3.63 Earth years
- Discovery: March 29, 1807, by Heinrich Olbers
- Significance: Layered body with an iron core; source of HED meteorites`,
  },
  {
    id: 'pallas',
    name: 'Pallas',
    description: 'Large asteroid on a steeply tilted orbit',
    wikiContent: `Pallas is the third-largest body in the asteroid belt, found by Heinrich Olbers in 1802 as the second asteroid ever discovered. Its orbit is tilted about 35° to the ecliptic, and its dark, heavily cratered surface points to a violent history of collisions. No probe has visited it.

Key Facts:
- Type: B-type asteroid (protoplanet)
- Diameter: About 512 km
- Distance from Sun: 2.77 AU (415 million km)
- Orbital period: 4.62 Earth years
- Discovery: March 28, 1802, by Heinrich Olbers
- Significance: Second asteroid found; most steeply inclined of the large asteroids`,
  },
  {
    id: 'apophis',
    name: 'Apophis',
    description: 'Near-Earth asteroid that will pass close to Earth in 2029',
    wikiContent: `Apophis (99942) is a near-Earth asteroid about 340 m across. Soon after its discovery in 2004 it rated 4 on the Torino impact scale, the highest ever given; later tracking ruled out any impact for at least a century. On April 13, 2029 it will pass about 32,000 km above Earth's surface.

Key Facts:
- Type: Near-Earth asteroid (Aten group, S-type)
- Diameter: About 340 m
- Distance from Sun: 0.92 AU (138 million km)
- Orbital period: 324 days (0.89 Earth years)
- Discovery: June 19, 2004, at Kitt Peak National Observatory
- Significance: 2029 flyby inside the ring of geostationary satellites; target of OSIRIS-APEX`,
  },
  {
    id: 'bennu',
    name: 'Bennu',
    description: 'Rubble-pile asteroid sampled by OSIRIS-REx',
    wikiContent: `Bennu (101955) is a carbon-rich near-Earth asteroid, a loose rubble pile about 490 m across. NASA's OSIRIS-REx collected material from its surface in October 2020 and returned 121.6 g of it to Earth in September 2023; the sample holds amino acids and water-bearing minerals.

Key Facts:
- Type: Near-Earth asteroid (Apollo group, B-type)
- Diameter: About 490 m
- Distance from Sun: 1.13 AU (168 million km)
- Orbital period: 1.2 Earth years (436 days)
- Discovery: September 11, 1999, by the LINEAR survey
- Significance: Largest asteroid sample returned to Earth; one of the most hazardous known asteroids`,
  },
  {
    id: 'psyche',
    name: 'Psyche',
    description: "Metal-rich asteroid, target of NASA's Psyche mission",
    wikiContent: `Psyche (16) is one of the largest main-belt asteroids and the biggest of the metal-rich M-type. It may be part of the exposed core of a shattered protoplanet, an idea that NASA's Psyche probe, launched in October 2023, will test when it arrives in 2029.

Key Facts:
- Type: M-type (metal-rich) asteroid
- Diameter: About 222 km
- Distance from Sun: 2.92 AU (437 million km)
- Orbital period: 5.0 Earth years
- Discovery: March 17, 1852, by Annibale de Gasparis
- Significance: Will be the first metal-rich world visited by a probe`,
  },
];

export const comets: CatalogEntry[] = [
  {
    id: 'borisov',
    name: '2I/Borisov',
    description: 'The first known interstellar comet',
    wikiContent: `2I/Borisov is the first comet known to have come from another planetary system. Gennadiy Borisov found it in August 2019 with a telescope he built himself in Crimea. Its hyperbolic path shows it is not bound to the Sun, and its gas was unusually rich in carbon monoxide.

Key Facts:
- Type: Interstellar comet (hyperbolic orbit)
- Nucleus diameter: Less than 1 km
- Perihelion: December 8, 2019, at 2.0 AU
- Significance: First interstellar comet; showed comets form around other stars much as here`,
  },
  {
    id: 'oumuamua',
    name: "'Oumuamua",
    description: 'The first known interstellar object, seen in 2017',
    wikiContent: `'Oumuamua is the first object known to have passed through the Solar System from interstellar space. Pan-STARRS found it in October 2017, after it had rounded the Sun. It is small, reddish and probably very elongated; it showed no coma, yet accelerated slightly away from the Sun as comets do.

Key Facts:
- Type: Interstellar object (1I/2017 U1)
- Size: Roughly 100 to 1,000 m long, several times longer than wide
- Speed: About 26 km/s relative to the Sun before its approach
- Significance: First interstellar object detected; cause of its acceleration still debated`,
  },
  {
    id: 'lovejoy',
    name: 'Comet Lovejoy',
    description: 'Sungrazing comet that survived a pass through the solar corona',
    wikiContent: `Comet Lovejoy (C/2011 W3) is a Kreutz sungrazer found by Australian amateur Terry Lovejoy in November 2011. On December 16, 2011 it passed about 140,000 km above the Sun's surface and emerged with a new tail, though its nucleus disintegrated soon afterwards.

Key Facts:
- Type: Kreutz sungrazing comet
- Discovery: November 27, 2011, by Terry Lovejoy
- Perihelion: December 16, 2011, about 140,000 km above the solar surface
- Significance: Survived a pass through the solar corona; its tail traced the Sun's magnetic field`,
  },
  {
    id: 'swifttuttle',
    name: 'Comet Swift-Tuttle',
    description: 'Parent comet of the Perseid meteor shower',
    wikiContent: `Comet Swift-Tuttle (109P) is a large periodic comet whose debris produces the Perseid meteor shower every August. Lewis Swift and Horace Tuttle found it independently in July 1862; it returned in 1992 and will next pass the Sun in 2126.

Key Facts:
- Type: Halley-type periodic comet
- Nucleus diameter: About 26 km
- Orbital period: About 133 years
- Discovery: July 1862, by Lewis Swift and Horace Tuttle
- Significance: Source of the Perseids; the largest object that repeatedly passes near Earth`,
  },
  {
    id: 'halley',
    name: "Halley's Comet",
    description: 'The best-known periodic comet, back every 75 to 79 years',
    wikiContent: `Halley's Comet (1P/Halley) is the only short-period comet regularly visible to the naked eye. In 1705 Edmond Halley showed that the comets of 1531, 1607 and 1682 were one object and predicted its return in 1758. The Giotto probe imaged its dark nucleus in 1986; it returns in 2061.

Key Facts:
- Type: Halley-type periodic comet
- Nucleus diameter: About 15 × 8 km
- Orbital period: About 76 years (75 to 79)
- Next perihelion: July 28, 2061`,
  },
  {
    id: 'hale-bopp',
    name: 'Comet Hale–Bopp',
    description: 'Great comet of 1997, seen by eye for a record 18 months',
    wikiContent: `Comet Hale–Bopp (C/1995 O1) was found on July 23, 1995 by Alan Hale and Thomas Bopp while still beyond Jupiter's orbit. Its unusually large nucleus made it the most widely seen comet of the 20th century: it reached perihelion on April 1, 1997 and stayed visible to the naked eye for about 18 months.

Key Facts:
- Type: Long-period comet
- Nucleus diameter: About 60 km
- Orbital period: About 2,400 years
- Discovery: July 23, 1995, by Alan Hale and Thomas Bopp`,
  },
  {
    id: 'shoemaker-levy',
    name: 'Shoemaker–Levy 9',
    description: 'Comet torn apart by Jupiter that struck the planet in 1994',
    wikiContent: `Shoemaker–Levy 9 (D/1993 F2) was a comet captured into orbit around Jupiter. A close pass in July 1992 tore it into more than 20 fragments, which struck Jupiter between July 16 and 22, 1994, leaving dark scars some as large as Earth. It was the first collision of Solar System bodies ever observed.

Key Facts:
- Type: Jupiter-orbiting comet (destroyed)
- Nucleus diameter: About 1.8 km before breaking up
- Orbital period: About 2 years (around Jupiter)
- Discovery: March 1993, by Carolyn and Eugene Shoemaker and David Levy`,
  },
  {
    id: 'hyakutake',
    name: 'Comet Hyakutake',
    description: 'Great comet of 1996 that passed close to Earth',
    wikiContent: `Comet Hyakutake (C/1996 B2) was found by Japanese amateur Yuji Hyakutake in January 1996 and passed 15 million km from Earth two months later, one of the closest cometary approaches in 200 years. Its ion tail stretched at least 570 million km, and it was the first comet found to emit X-rays.

Key Facts:
- Type: Long-period comet
- Nucleus diameter: About 4.2 km
- Closest approach: March 25, 1996, 0.1 AU (15 million km) from Earth`,
  },
  {
    id: 'churyumov-gerasimenko',
    name: '67P/Churyumov–Gerasimenko',
    description: 'Comet orbited by Rosetta and landed on by Philae',
    wikiContent: `67P/Churyumov–Gerasimenko is a Jupiter-family comet with a two-lobed nucleus shaped like a rubber duck. ESA's Rosetta orbited it from August 2014 to September 2016, and its lander Philae made the first landing on a comet in November 2014.

Key Facts:
- Type: Jupiter-family comet
- Nucleus diameter: About 4 km (larger lobe 4.1 × 3.3 × 1.8 km)
- Orbital period: 6.44 years
- Discovery: 1969, by Klim Churyumov and Svetlana Gerasimenko
- Significance: First comet orbited and landed on; its water differs from Earth's oceans`,
  },
];
