import { describe, expect, it } from 'vitest';
import { IMAGE_CREDITS } from './credits';
import { shippedCatalog } from './assemble';

const records = shippedCatalog();

/** Ids that stand in two sections: a credit for one of them would be ambiguous. */
const sharedIds = [...new Set(records.map((r) => r.id).filter((id, k, all) => all.indexOf(id) !== k))];

describe('image credits', () => {
  it('lists 52 rows from 2I/Borisov to WISE 0855−0714', () => {
    expect(IMAGE_CREDITS).toHaveLength(52);
    expect(IMAGE_CREDITS[0]).toMatchObject({ id: 'borisov', name: '2I/Borisov' });
    expect(IMAGE_CREDITS[51]).toMatchObject({ id: 'wise0855', name: 'WISE 0855\u22120714' });
  });

  it('credits each record once, by an id of a single-section record', () => {
    const ids = IMAGE_CREDITS.map((row) => row.id);
    expect(new Set(ids).size).toBe(ids.length);
    const known = new Set(records.map((r) => r.id));
    expect(ids.filter((id) => !known.has(id))).toEqual([]);
    expect(sharedIds).toHaveLength(7);
    expect(ids.filter((id) => sharedIds.includes(id))).toEqual([]);
  });

  it('covers 29 stars, 18 spacecraft, 3 small bodies, 1 planet and 1 nebula', () => {
    const sectionOf = new Map(records.map((r) => [r.id, r.category]));
    const bySection: Record<string, number> = {};
    for (const row of IMAGE_CREDITS) bySection[sectionOf.get(row.id)!] = (bySection[sectionOf.get(row.id)!] ?? 0) + 1;
    expect(bySection).toEqual({ stars: 29, spacecrafts: 18, asteroids: 3, planets: 1, other: 1 });
  });

  it('uses the seven licence texts in their numbers', () => {
    const counts: Record<string, number> = {};
    for (const row of IMAGE_CREDITS) counts[row.license] = (counts[row.license] ?? 0) + 1;
    expect(counts).toEqual({
      'Public domain': 22,
      'CC BY-SA 3.0': 17,
      'CC BY-SA 4.0': 6,
      'CC BY 4.0': 4,
      'CC BY 3.0': 1,
      'CC BY-SA 3.0 igo': 1,
      'CC BY 3.0 de': 1,
    });
  });

  it('writes ʻOumuamua with the turned comma, unlike the record name', () => {
    expect(IMAGE_CREDITS.find((row) => row.id === 'oumuamua')!.name).toBe('\u02bbOumuamua');
  });

  it('links every row to an encyclopedia article over https and names an author', () => {
    for (const row of IMAGE_CREDITS) {
      const url = new URL(row.page);
      expect(url.protocol).toBe('https:');
      expect(url.hostname).toBe('en.wikipedia.org');
      expect(url.pathname.startsWith('/wiki/')).toBe(true);
      expect(row.author.trim()).not.toBe('');
    }
  });
});
