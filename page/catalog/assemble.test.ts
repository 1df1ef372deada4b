import { describe, expect, it } from 'vitest';
import { assembleCatalog, designation, shippedCatalog } from './assemble';
import type { CatalogEntry } from './record';
import { pickEntries, SUB_CLASS_TABLE, type SubClassRow } from './subclasses';

const entry = (id: string, name = id.toUpperCase()): CatalogEntry => ({ id, name, description: `${name} line`, wikiContent: '' });
const row = (section: string, label: string, ...entries: CatalogEntry[]): SubClassRow => ({ section, label, entries });

describe('designation', () => {
  it.each([
    [1, 'ALX-0001'],
    [7, 'ALX-0007'],
    [505, 'ALX-0505'],
    [9999, 'ALX-9999'],
    [10000, 'ALX-10000'],
  ])('number %i reads %s', (sequence, text) => {
    expect(designation(sequence)).toBe(text);
  });
});

describe('assembly', () => {
  const table = [
    row('planets', 'Dwarf Planets', entry('pluto'), entry('ceres')),
    row('galaxies', 'Spiral', entry('milkyway'), entry('andromeda')),
    row('galaxies', 'Barred Spiral', { ...entry('milkyway'), name: 'A later copy' }),
    row('blackholes', 'Intermediate'),
    row('asteroids', 'Asteroids', entry('ceres', 'Ceres again'), entry('vesta')),
  ];
  const catalog = assembleCatalog(table);

  it('keeps the first occurrence of a key, with its row label, and drops later copies without a number', () => {
    expect(catalog.map((record) => `${record.desig} ${record.category}/${record.id} ${record.subLabel}`)).toEqual([
      'ALX-0001 planets/pluto Dwarf Planets',
      'ALX-0002 planets/ceres Dwarf Planets',
      'ALX-0003 galaxies/milkyway Spiral',
      'ALX-0004 galaxies/andromeda Spiral',
      'ALX-0005 asteroids/ceres Asteroids',
      'ALX-0006 asteroids/vesta Asteroids',
    ]);
    expect(catalog.find((record) => record.id === 'milkyway')?.name).toBe('MILKYWAY');
  });

  it('keeps the same id in two sections as two records', () => {
    expect(catalog.filter((record) => record.id === 'ceres').map((record) => record.name)).toEqual(['CERES', 'Ceres again']);
  });

  it('copies the four entry fields unchanged and adds the three of its own in order', () => {
    expect(Object.keys(catalog[0])).toEqual(['id', 'name', 'description', 'wikiContent', 'category', 'subLabel', 'desig']);
  });

  it('gives nothing for an empty table and numbers past 9999 in full', () => {
    expect(assembleCatalog([])).toEqual([]);
    const many = Array.from({ length: 10000 }, (_, i) => entry(`e${i}`));
    expect(assembleCatalog([row('other', 'Many', ...many)]).at(-1)?.desig).toBe('ALX-10000');
  });
});

describe('picks from a shared list', () => {
  const shared = ['sun', 'betelgeuse', 'stephenson', 'proxima', 'sirius', 'polaris'].map((id) => entry(id));

  it('keep the shared list order, whatever order the ids are named in, and skip ids it lacks', () => {
    expect(pickEntries(shared, ['polaris', 'betelgeuse', 'vega', 'stephenson']).map((picked) => picked.id)).toEqual([
      'betelgeuse',
      'stephenson',
      'polaris',
    ]);
  });
});

describe('the shipped catalogue', () => {
  const catalog = shippedCatalog();
  const at = (desig: string) => catalog.find((record) => record.desig === desig);

  it('holds 505 records numbered without gaps, ending with Ursa Minor', () => {
    expect(catalog).toHaveLength(505);
    catalog.forEach((record, index) => expect(record.desig).toBe(designation(index + 1)));
    expect(catalog.at(-1)?.id).toBe('ursaminor');
  });

  it('counts the records of each section after de-duplication', () => {
    const counts = Object.fromEntries(
      ['planets', 'galaxies', 'blackholes', 'moons', 'stars', 'spacecrafts', 'asteroids', 'clusters', 'other'].map(
        (section) => [section, catalog.filter((record) => record.category === section).length],
      ),
    );
    expect(counts).toEqual({ planets: 44, galaxies: 9, blackholes: 29, moons: 208, stars: 46, spacecrafts: 91, asteroids: 15, clusters: 14, other: 49 });
  });

  it.each([
    ['ALX-0010', 'planets', 'ceres', 'Dwarf Planets'],
    ['ALX-0045', 'stars', 'betelgeuse', 'Giant Stars'],
    ['ALX-0046', 'stars', 'stephenson', 'Giant Stars'],
    ['ALX-0047', 'stars', 'polaris', 'Giant Stars'],
    ['ALX-0068', 'stars', 'sun', 'Dwarf & Main-Sequence Stars'],
    ['ALX-0069', 'stars', 'proxima', 'Dwarf & Main-Sequence Stars'],
    ['ALX-0070', 'stars', 'sirius', 'Dwarf & Main-Sequence Stars'],
    ['ALX-0075', 'stars', 'siriusb', 'Dwarf & Main-Sequence Stars'],
    ['ALX-0091', 'galaxies', 'milkyway', 'Spiral Galaxies'],
    ['ALX-0095', 'galaxies', 'pinwheel', 'Spiral Galaxies'],
    ['ALX-0096', 'galaxies', 'm87', 'Elliptical Galaxies'],
    ['ALX-0101', 'blackholes', 'gaia', 'Stellar-Mass Black Holes'],
    ['ALX-0129', 'moons', 'metis', 'Moons'],
    ['ALX-0367', 'spacecrafts', 'gaia', 'Space Telescopes'],
    ['ALX-0428', 'asteroids', 'ceres', 'Asteroids'],
    ['ALX-0496', 'other', 'libra', 'Constellations'],
  ])('%s is %s/%s in "%s"', (desig, category, id, subLabel) => {
    expect(at(desig)).toMatchObject({ category, id, subLabel });
  });

  it('shows no record under the sub-classes whose rows hold only copies or nothing', () => {
    const labels = new Set(catalog.map((record) => record.subLabel));
    for (const label of ['Barred Spiral Galaxies', 'Unbarred Spiral Galaxies', 'Intermediate-Mass Black Holes']) {
      expect(labels.has(label)).toBe(false);
    }
    expect(SUB_CLASS_TABLE).toHaveLength(43);
  });
});
