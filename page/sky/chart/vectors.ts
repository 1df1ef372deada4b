// Directions on the sky as unit vectors of the J2000 frame: x towards the equinox,
// z towards the pole. Charts compare thousands of places a frame, and a dot product
// is far cheaper than the spherical trigonometry of two pairs of angles.
import { RADIANS } from '../angles';
import type { Equatorial, Vec3 } from '../ephemeris';

export function unitVector(place: Equatorial): Vec3 {
  const [ra, dec] = [place.ra * 15 * RADIANS, place.dec * RADIANS];
  return { x: Math.cos(dec) * Math.cos(ra), y: Math.cos(dec) * Math.sin(ra), z: Math.sin(dec) };
}

export const dot = (a: Vec3, b: Vec3): number => a.x * b.x + a.y * b.y + a.z * b.z;

export const cross = (a: Vec3, b: Vec3): Vec3 => ({ x: a.y * b.z - a.z * b.y, y: a.z * b.x - a.x * b.z, z: a.x * b.y - a.y * b.x });

export const scaled = (a: Vec3, k: number): Vec3 => ({ x: a.x * k, y: a.y * k, z: a.z * k });

export const sum = (a: Vec3, b: Vec3): Vec3 => ({ x: a.x + b.x, y: a.y + b.y, z: a.z + b.z });

export function normalized(a: Vec3): Vec3 {
  const length = Math.hypot(a.x, a.y, a.z);
  return length === 0 ? a : scaled(a, 1 / length);
}

/** The part of `a` square to the unit vector `normal`, made a unit vector: a direction along the sky at `normal`. */
export const tangentAt = (normal: Vec3, a: Vec3): Vec3 => normalized(sum(a, scaled(normal, -dot(a, normal))));
