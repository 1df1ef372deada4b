/** One element of a source list: the four fields that the catalogue's authors write. */
export interface CatalogEntry {
  id: string;
  name: string;
  description: string;
  wikiContent: string;
}

/** An entry placed in the catalogue: its section, sub-class label and designation added. */
export interface CatalogRecord extends CatalogEntry {
  category: string;
  subLabel: string;
  desig: string;
}

/** The pair that identifies a record everywhere; ids alone repeat across sections. */
export interface RecordKey {
  category: string;
  id: string;
}

/** The textual form of a record key, e.g. "planets/ceres". */
export function recordKeyText(key: RecordKey): string {
  return `${key.category}/${key.id}`;
}

export function sameRecord(a: RecordKey, b: RecordKey): boolean {
  return a.category === b.category && a.id === b.id;
}
