export interface Section {
  id: string;
  name: string;
  description: string;
}

/** The nine top-level classes, in sidebar and section-grid order. */
export const SECTIONS: readonly Section[] = [
  { id: 'planets', name: 'Planets', description: 'Explore the planets of our solar system' },
  { id: 'galaxies', name: 'Galaxies', description: 'Discover distant galaxies and star systems' },
  { id: 'blackholes', name: 'Blackholes', description: 'Learn about mysterious black holes' },
  { id: 'moons', name: 'Moons', description: 'Explore moons and satellites' },
  { id: 'stars', name: 'Stars', description: 'Learn about different types of stars' },
  { id: 'spacecrafts', name: 'Spacecrafts', description: 'Missions and space vehicles' },
  { id: 'asteroids', name: 'Asteroids/Comets', description: 'Rocky objects and icy visitors' },
  { id: 'clusters', name: 'Clusters', description: 'Groups of galaxies and stars' },
  { id: 'other', name: 'Other', description: 'Other space phenomena and objects' },
];
