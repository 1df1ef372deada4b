/**
 * What must be confirmed before the mount is sent somewhere. A telescope that points
 * at the Sun, or sweeps across it on the way to a target beside it, concentrates its
 * light on whatever sits at the eyepiece; a target below the horizon may drive the
 * tube into the ground or the pier. The host holds every request to the same rules;
 * the page asks first so that nothing is sent before the user has read the warning.
 */
import { separation } from '../sky/angles';
import type { Equatorial } from '../sky/ephemeris';
import type { Place } from '../sky/place';
import { skyPlace } from '../sky/sky-place';

/** Nearer the Sun than this, pointing waits for the user's confirmation. */
export const SUN_CAUTION_DEGREES = 15;
/** The Sun's apparent radius, with room: closer than this to its centre is the Sun itself. */
const SUN_ITSELF_DEGREES = 0.5;

export type CautionKind = 'sun' | 'horizon';

export interface PointingCaution {
  kind: CautionKind;
  /** From the Sun's centre, or the target's altitude. */
  degrees: number;
  message: string;
}

export interface PointingTarget {
  name: string;
  /** The catalogue place, equator and equinox of J2000. */
  j2000: Equatorial;
  /** Above the observer's horizon, degrees, refraction counted. */
  altitude: number;
}

const SUN_ITSELF =
  'This is the Sun. Without a certified solar filter over the front of the telescope, its focused light blinds anyone at the eyepiece in an instant and can burn out the camera and the telescope’s optics.';

function nearSun(distance: number): string {
  return `This target is ${degreesText(distance)} from the Sun. Pointing there can bring the Sun into the telescope or its finder on the way: its focused light blinds anyone at the eyepiece in an instant and can damage the camera and optics. Cap the finder and fit a certified solar filter first.`;
}

function belowHorizon(altitude: number): string {
  return `This target is ${degreesText(-altitude)} below the horizon. The mount may drive the telescope into the ground, the pier or its own tripod.`;
}

/** Whole degrees rounded down, so that a target 14.9° from the Sun is never said to be 15° away. */
function degreesText(degrees: number): string {
  return degrees < 1 ? `${degrees.toFixed(1)}°` : `${Math.floor(degrees + 1e-9)}°`;
}

/** The cautions for a target, given the Sun's place at the same moment; none when it may be pointed at freely. */
export function pointingCautions(target: PointingTarget, sunJ2000: Equatorial): PointingCaution[] {
  const cautions: PointingCaution[] = [];
  const distance = separation(target.j2000, sunJ2000);
  if (distance < SUN_CAUTION_DEGREES) {
    cautions.push({ kind: 'sun', degrees: distance, message: distance < SUN_ITSELF_DEGREES ? SUN_ITSELF : nearSun(distance) });
  }
  if (target.altitude < 0) cautions.push({ kind: 'horizon', degrees: target.altitude, message: belowHorizon(target.altitude) });
  return cautions;
}

/** The Sun's J2000 place at a moment, against which a target's distance is checked. */
export function sunNow(now: Date, place: Pick<Place, 'latitude' | 'longitude'>): Equatorial {
  return skyPlace({ kind: 'body', body: 'Sun' }, now, { latitude: place.latitude, longitude: place.longitude }).j2000;
}

/**
 * Whether Sync makes sense for a target: it tells the mount it is centred there, which
 * the user can only have seen by looking, so never for the Sun's neighbourhood or a place
 * under the horizon.
 */
export function syncable(target: PointingTarget, sunJ2000: Equatorial): boolean {
  return pointingCautions(target, sunJ2000).length === 0;
}

/**
 * The confirmations to send with a request: exactly the kinds the user has read. The
 * host refuses a kind given twice, so each goes once.
 */
export function confirmationsFor(cautions: readonly PointingCaution[]): CautionKind[] {
  return [...new Set(cautions.map((caution) => caution.kind))];
}

/**
 * Cautions from two sources, one of each kind: the host's where the page saw none (its
 * clock or horizon may differ by a hair), the page's wording where both did.
 */
export function mergedCautions(page: readonly PointingCaution[], host: readonly PointingCaution[]): PointingCaution[] {
  const byKind = new Map<CautionKind, PointingCaution>();
  for (const caution of [...host, ...page]) byKind.set(caution.kind, caution);
  return [...byKind.values()];
}
