/**
 * The observer's place as kept in local storage. Only a place the user chose is
 * stored; without one the place is guessed from the system's time zone at every
 * start, so that a machine moved to another zone guesses again.
 */
import { isKnownZone } from '../sky/local-time';
import type { Place } from '../sky/place';
import { placeFromZone } from '../sky/zone-place';
import { parseStoredObject, readStoredObject, tryStorage, type ObjectStorage } from './stored-object';

export const PLACE_KEY = 'astrolume_place';

/** The part of the Web Storage interface the place uses. */
export type PlaceStorage = ObjectStorage;

/** The stored form: the chosen place without its origin. */
type StoredPlace = Omit<Place, 'origin'>;

/** The system's IANA zone, as the engine reports it; undefined where it reports none. */
export function systemZone(): string | undefined {
  try {
    return Intl.DateTimeFormat().resolvedOptions().timeZone || undefined;
  } catch {
    return undefined;
  }
}

/**
 * The stored place, or the guess from the system's zone when none is stored, storage
 * cannot be read, or the stored text is unreadable (not JSON, not a place, a latitude
 * beyond 90°, a zone the engine does not know). An unreadable text is first kept
 * under the `_unreadable` key, as the saved lists do with theirs, then removed; one
 * too large to be kept twice or moved stays where it is until a place is chosen.
 */
export function readPlace(storage: PlaceStorage | undefined, zone: string | undefined): Place {
  const stored = readStoredObject(storage, PLACE_KEY, placeMembers);
  return stored ? { ...stored, origin: 'chosen' } : placeFromZone(zone);
}

/** A place from a stored object's members. */
function placeMembers({ name, latitude, longitude, zone }: Record<string, unknown>): StoredPlace | undefined {
  if (typeof name !== 'string' || name === '') return undefined;
  if (typeof latitude !== 'number' || !(Math.abs(latitude) <= 90)) return undefined;
  if (typeof longitude !== 'number' || !(Math.abs(longitude) <= 180)) return undefined;
  if (typeof zone !== 'string' || !isKnownZone(zone)) return undefined;
  return { name, latitude, longitude, zone };
}

/**
 * Keeps the place as the user's choice, whatever its origin. False when storage
 * refused it (full or unavailable): the place then holds for this session only.
 * A place that could not be read back is a fault of the caller, and throws.
 */
export function writePlace(storage: PlaceStorage | undefined, place: Place): boolean {
  const text = JSON.stringify({ name: place.name, latitude: place.latitude, longitude: place.longitude, zone: place.zone });
  if (!parseStoredObject(text, placeMembers)) throw new RangeError(`not a place that can be kept: ${text}`);
  return storage !== undefined && tryStorage(() => storage.setItem(PLACE_KEY, text));
}

/** Forgets the chosen place, so that the next read guesses from the system's zone again. False when storage refused. */
export function forgetPlace(storage: PlaceStorage | undefined): boolean {
  return storage !== undefined && tryStorage(() => storage.removeItem(PLACE_KEY));
}
