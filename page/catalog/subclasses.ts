import type { CatalogEntry } from './record';
import * as planets from './sources/planets';
import * as stars from './sources/stars';
import * as galaxies from './sources/galaxies';
import * as blackholes from './sources/blackholes';
import { moons } from './sources/moons';
import * as spacecrafts from './sources/spacecrafts';
import * as asteroids from './sources/asteroids';
import * as clusters from './sources/clusters';
import * as other from './sources/other';

export interface SubClassRow {
  section: string;
  label: string;
  entries: readonly CatalogEntry[];
}

/**
 * The entries of `list` whose id is among `ids`, in the list's own order
 * (not the order of `ids`); an id the list lacks is simply not picked.
 */
export function pickEntries(list: readonly CatalogEntry[], ids: readonly string[]): CatalogEntry[] {
  return list.filter((entry) => ids.includes(entry.id));
}

const giantStars = [...pickEntries(stars.sharedStars, ['betelgeuse', 'stephenson', 'polaris']), ...stars.giantStars];
const mainSequenceStars = [...pickEntries(stars.sharedStars, ['sun', 'proxima', 'sirius']), ...stars.mainSequenceStars];
const constellations = [...other.zodiacConstellations, ...other.nonZodiacConstellations];

const row = (section: string, label: string, entries: readonly CatalogEntry[]): SubClassRow => ({
  section,
  label,
  entries,
});

/** The 43 rows whose order is the catalogue order and so decides every designation. */
export const SUB_CLASS_TABLE: readonly SubClassRow[] = [
  row('planets', 'Terrestrial Planets', planets.terrestrialPlanets),
  row('planets', 'Gas Giants', planets.gasGiants),
  row('planets', 'Ice Giants', planets.iceGiants),
  row('planets', 'Dwarf Planets', planets.dwarfPlanets),
  row('planets', 'Protoplanets', planets.protoplanets),
  row('planets', 'Ocean Planets', planets.oceanPlanets),
  row('planets', 'Lava Planets', planets.lavaPlanets),
  row('planets', 'Carbon Planets', planets.carbonPlanets),
  row('planets', 'Chthonian Planets', planets.chthonianPlanets),
  row('planets', 'Rogue Planets', planets.roguePlanets),
  row('stars', 'Giant Stars', giantStars),
  row('stars', 'Dwarf & Main-Sequence Stars', mainSequenceStars),
  row('galaxies', 'Spiral Galaxies', galaxies.spiralGalaxies),
  row('galaxies', 'Barred Spiral Galaxies', galaxies.barredSpiralGalaxies),
  row('galaxies', 'Unbarred Spiral Galaxies', galaxies.unbarredSpiralGalaxies),
  row('galaxies', 'Elliptical Galaxies', galaxies.ellipticalGalaxies),
  row('galaxies', 'Irregular Galaxies', galaxies.irregularGalaxies),
  row('galaxies', 'Lenticular Galaxies', galaxies.lenticularGalaxies),
  row('galaxies', 'Active Galaxies', galaxies.activeGalaxies),
  row('blackholes', 'Stellar-Mass Black Holes', blackholes.stellarMassBlackHoles),
  row('blackholes', 'Intermediate-Mass Black Holes', blackholes.intermediateMassBlackHoles),
  row('blackholes', 'Supermassive Black Holes', blackholes.supermassiveBlackHoles),
  row('blackholes', 'Micro & Primordial Black Holes', blackholes.primordialBlackHoles),
  row('moons', 'Moons', moons),
  row('spacecrafts', 'Voyager Program', spacecrafts.voyagerProgram),
  row('spacecrafts', 'Apollo Program', spacecrafts.apolloProgram),
  row('spacecrafts', 'Artemis Program', spacecrafts.artemisProgram),
  row('spacecrafts', 'Space Telescopes', spacecrafts.spaceTelescopes),
  row('spacecrafts', 'Space Probes', spacecrafts.spaceProbes),
  row('spacecrafts', 'Space Stations', spacecrafts.spaceStations),
  row('spacecrafts', 'Mars Rovers', spacecrafts.marsRovers),
  row('spacecrafts', 'Moon Rovers', spacecrafts.moonRovers),
  row('spacecrafts', 'Asteroid Rovers', spacecrafts.asteroidRovers),
  row('asteroids', 'Asteroids', asteroids.asteroids),
  row('asteroids', 'Comets', asteroids.comets),
  row('clusters', 'Galaxy Clusters', clusters.galaxyClusters),
  row('clusters', 'Star Clusters', clusters.starClusters),
  row('other', 'Nebulae', other.nebulae),
  row('other', 'Pulsars', other.pulsars),
  row('other', 'Magnetars', other.magnetars),
  row('other', 'Supernovae', other.supernovae),
  row('other', 'Quasars', other.quasars),
  row('other', 'Constellations', constellations),
];
