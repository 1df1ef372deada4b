import type { CatalogRecord } from './record';
import type { SubClassRow } from './subclasses';
import { SUB_CLASS_TABLE } from './subclasses';

/** "ALX-" and the sequence number, zero-padded to at least four digits. */
export function designation(sequence: number): string {
  return `ALX-${String(sequence).padStart(4, '0')}`;
}

/**
 * Turns the sub-class table into the ordered catalogue: table order, the first
 * occurrence of each section/id key wins, and only kept records take numbers.
 */
export function assembleCatalog(table: readonly SubClassRow[] = SUB_CLASS_TABLE): CatalogRecord[] {
  const seen = new Set<string>();
  const records: CatalogRecord[] = [];
  for (const row of table) {
    for (const entry of row.entries) {
      const key = `${row.section}/${entry.id}`;
      if (seen.has(key)) continue;
      seen.add(key);
      records.push({
        id: entry.id,
        name: entry.name,
        description: entry.description,
        wikiContent: entry.wikiContent,
        category: row.section,
        subLabel: row.label,
        desig: designation(records.length + 1),
      });
    }
  }
  return records;
}

let shipped: readonly CatalogRecord[] | undefined;

/**
 * The shipped catalogue. Assembly depends on nothing but the built-in lists, so
 * one assembled copy serves every render.
 */
export function shippedCatalog(): readonly CatalogRecord[] {
  shipped ??= Object.freeze(assembleCatalog());
  return shipped;
}
