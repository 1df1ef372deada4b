/**
 * One small object kept in local storage as JSON (the place, the telescope's server),
 * read the way the saved lists are: what cannot be read is set aside under the key's
 * `_unreadable` twin rather than lost, and the caller falls back to its default.
 */
import { keepUnreadable } from './lists';

export type ObjectStorage = Pick<Storage, 'getItem' | 'setItem' | 'removeItem'>;

/** Reads an object's members into the caller's type; undefined when they do not make one. */
export type MembersReader<T> = (members: Record<string, unknown>) => T | undefined;

/**
 * The object stored under `key`, or undefined when none is stored or storage cannot be
 * read. An unreadable text is first kept under the `_unreadable` key, then removed; one
 * too large to be kept twice or moved stays where it is until the next write.
 */
export function readStoredObject<T>(storage: ObjectStorage | undefined, key: string, read: MembersReader<T>): T | undefined {
  let text: string | null;
  try {
    text = storage ? storage.getItem(key) : null;
  } catch {
    text = null;
  }
  if (!storage || !text) return undefined;
  const stored = parseStoredObject(text, read);
  if (stored) return stored;
  // An empty text reads as nothing stored, so it is what the move leaves behind.
  if (keepUnreadable(storage, key, text, '')) tryStorage(() => storage.removeItem(key));
  return undefined;
}

/** The object in a stored text, or undefined when the text holds none. Extra members are ignored. */
export function parseStoredObject<T>(text: string, read: MembersReader<T>): T | undefined {
  let value: unknown;
  try {
    value = JSON.parse(text);
  } catch {
    return undefined;
  }
  if (typeof value !== 'object' || value === null || Array.isArray(value)) return undefined;
  return read(value as Record<string, unknown>);
}

/** Runs a change of storage; false when storage refused it (full or unavailable). */
export function tryStorage(change: () => void): boolean {
  try {
    change();
    return true;
  } catch {
    return false;
  }
}
