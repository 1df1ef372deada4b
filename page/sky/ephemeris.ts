// The one door to the ephemeris library: everything else in the console speaks of
// places, times (Date) and angles in its own terms, and imports nothing from it.
//
// Traps this module keeps from the rest of the code: the library reads a bare number
// given as a time as days since 2000-01-01 12:00, not as milliseconds, so only Dates
// go in; its horizontal coordinates want a position of date, not the catalogue's J2000.
import {
  Body,
  Constellation,
  EquatorFromVector,
  Equator,
  GeoVector,
  HelioVector,
  Refraction,
  Illumination,
  JupiterMoons,
  MakeTime,
  MoonPhase,
  Observer,
  RotateVector,
  Rotation_ECL_EQJ,
  Rotation_EQD_EQJ,
  Rotation_EQJ_EQD,
  SearchAltitude,
  SearchHourAngle,
  SearchRiseSet,
  SiderealTime,
  Vector,
  type AstroTime,
  type RotationMatrix,
} from 'astronomy-engine';

/** The bodies the library follows itself. */
export type SolarSystemBody = 'Sun' | 'Moon' | 'Mercury' | 'Venus' | 'Mars' | 'Jupiter' | 'Saturn' | 'Uranus' | 'Neptune' | 'Pluto';

export type GalileanMoon = 'io' | 'europa' | 'ganymede' | 'callisto';

/** Where on Earth the sky is seen from: degrees north and east. */
export interface Site {
  latitude: number;
  longitude: number;
}

/** Right ascension in hours, declination in degrees. */
export interface Equatorial {
  ra: number;
  dec: number;
}

/** Altitude above the horizon and azimuth from north through east, in degrees. */
export interface Horizontal {
  altitude: number;
  azimuth: number;
}

/** A direction in space: x towards the J2000 equinox, z towards the J2000 north pole; AU where a length matters. */
export interface Vec3 {
  x: number;
  y: number;
  z: number;
}

const observer = (site: Site) => new Observer(site.latitude, site.longitude, 0);
const dateOf = (time: AstroTime | null): Date | null => (time ? time.date : null);

export interface BodyPlace {
  j2000: Equatorial;
  ofDate: Equatorial;
  distanceAu: number;
}

// Saturn's sixty-odd moons all stand at Saturn's place: a list of records asks for the
// same body at the same moment many times over, and each answer costs a planetary series.
const bodyPlaces = new Map<string, BodyPlace>();
const BODY_PLACES_KEPT = 48;

/** Where a body stands as seen from the site: its J2000 place, its apparent place of date, its distance. */
export function bodyPlace(body: SolarSystemBody, time: Date, site: Site): BodyPlace {
  const key = `${body}|${time.getTime()}|${site.latitude}|${site.longitude}`;
  let place = bodyPlaces.get(key);
  if (!place) {
    const j2000 = Equator(Body[body], time, observer(site), false, true);
    const ofDate = EquatorFromVector(RotateVector(precessionAndNutation(time), j2000.vec));
    place = { j2000: { ra: j2000.ra, dec: j2000.dec }, ofDate: { ra: ofDate.ra, dec: ofDate.dec }, distanceAu: j2000.dist };
    if (bodyPlaces.size >= BODY_PLACES_KEPT) bodyPlaces.delete(bodyPlaces.keys().next().value!);
    bodyPlaces.set(key, place);
  }
  return place;
}

/**
 * A body's apparent place of date as seen from the Earth's centre, and its distance:
 * smoother through a day than the place seen from a site, which the Moon's parallax
 * swings by a degree as the Earth turns.
 */
export function bodyPlaceFromEarthCentre(body: SolarSystemBody, time: Date): { ofDate: Equatorial; distanceAu: number } {
  const geocentric = GeoVector(Body[body], time, true);
  const ofDate = EquatorFromVector(RotateVector(Rotation_EQJ_EQD(time), geocentric));
  return { ofDate: { ra: ofDate.ra, dec: ofDate.dec }, distanceAu: ofDate.dist };
}

/**
 * Altitude and azimuth of a position of date: as seen, lifted by the atmosphere's
 * usual refraction, or geometric, as twilight is defined.
 */
export function horizontal(ofDate: Equatorial, time: Date, site: Site, seen: 'refracted' | 'geometric' = 'refracted'): Horizontal {
  // The spherical triangle pole–zenith–object, from the local apparent sidereal time:
  // what the library's own conversion does, without building its rotation for every place.
  const rad = Math.PI / 180;
  const hourAngle = (siderealTime(time) * 15 + site.longitude - ofDate.ra * 15) * rad;
  const [latitude, dec] = [site.latitude * rad, ofDate.dec * rad];
  const sine = Math.sin(latitude) * Math.sin(dec) + Math.cos(latitude) * Math.cos(dec) * Math.cos(hourAngle);
  const altitude = Math.asin(Math.max(-1, Math.min(1, sine))) / rad;
  const y = -Math.cos(dec) * Math.sin(hourAngle);
  const x = Math.sin(dec) * Math.cos(latitude) - Math.cos(dec) * Math.cos(hourAngle) * Math.sin(latitude);
  const azimuth = ((Math.atan2(y, x) / rad) % 360 + 360) % 360;
  return { altitude: seen === 'refracted' ? altitude + refractionAt(altitude) : altitude, azimuth };
}

/** How far the atmosphere's usual refraction lifts a place at a geometric altitude, degrees. */
export function refractionAt(altitude: number): number {
  return Refraction('normal', altitude);
}

/** A catalogue (J2000) place carried to the equator and equinox of the date: precession and nutation. */
export function ofDateFromJ2000(j2000: Equatorial, time: Date): Equatorial {
  const found = EquatorFromVector(RotateVector(precessionAndNutation(time), directionOf(j2000, time)));
  return { ra: found.ra, dec: found.dec };
}

// A list of records carries hundreds of places to the same moment; the rotation for it
// (precession and nutation series) is worked out once.
let lastRotation: { ms: number; rotation: RotationMatrix } | undefined;

function precessionAndNutation(time: Date): RotationMatrix {
  if (lastRotation?.ms !== time.getTime()) lastRotation = { ms: time.getTime(), rotation: Rotation_EQJ_EQD(time) };
  return lastRotation.rotation;
}

/** The next (or, with a negative limit, the latest) rise or set of a body's upper limb, or null when none falls in the window. */
export function searchRiseSet(body: SolarSystemBody, site: Site, event: 'rise' | 'set', from: Date, limitDays: number): Date | null {
  return dateOf(SearchRiseSet(Body[body], observer(site), event === 'rise' ? +1 : -1, from, limitDays));
}

/** The next time a body crosses the meridian above the pole-ward horizon, and its altitude then. */
export function searchCulmination(body: SolarSystemBody, site: Site, from: Date): { time: Date; altitude: number } {
  const found = SearchHourAngle(Body[body], observer(site), 0, from, +1);
  return { time: found.time.date, altitude: found.hor.altitude };
}

/** When the Sun's centre next passes the given altitude going up or down (for twilight), or null within the window. */
export function searchSunAltitude(site: Site, going: 'up' | 'down', altitude: number, from: Date, limitDays: number): Date | null {
  return dateOf(SearchAltitude(Body.Sun, observer(site), going === 'up' ? +1 : -1, from, limitDays, altitude));
}

/** The Moon's phase angle (0 new, 90 first quarter, 180 full, 270 last quarter) and the fraction of its disc lit. */
export function moonPhase(time: Date): { angle: number; fractionLit: number } {
  return { angle: MoonPhase(time), fractionLit: Illumination(Body.Moon, time).phase_fraction };
}

const bodyMagnitudes = new Map<string, number>();

/** The apparent magnitude of the Sun, the Moon or a planet. */
export function bodyMagnitude(body: SolarSystemBody, time: Date): number {
  const key = `${body}|${time.getTime()}`;
  let magnitude = bodyMagnitudes.get(key);
  if (magnitude === undefined) {
    magnitude = Illumination(Body[body], time).mag;
    if (bodyMagnitudes.size >= BODY_PLACES_KEPT) bodyMagnitudes.delete(bodyMagnitudes.keys().next().value!);
    bodyMagnitudes.set(key, magnitude);
  }
  return magnitude;
}

/** The constellation whose 1875 boundaries hold a J2000 place: its three-letter symbol and its name. */
export function constellationAt(j2000: Equatorial): { symbol: string; name: string } {
  const found = Constellation(normalHours(j2000.ra), j2000.dec);
  return { symbol: found.symbol, name: found.name };
}

/** The speed of light in AU per day. */
const LIGHT_AU_PER_DAY = 173.1446326846693;

let lastGalileanView: { ms: number; jupiter: Vec3; moons: Record<GalileanMoon, Vec3> } | undefined;

/**
 * Jupiter and one of its four large moons as seen from the Earth's centre, J2000
 * equatorial, AU; both as they were when the light now arriving left them, since
 * in those 35 to 52 minutes Io moves a good part of its offset.
 */
export function galileanMoonView(moon: GalileanMoon, time: Date): { jupiter: Vec3; moon: Vec3 } {
  if (lastGalileanView?.ms !== time.getTime()) {
    const earth = earthFromSun(time);
    let lightDays = 0;
    let jupiter: Vec3 = { x: 0, y: 0, z: 0 };
    for (let pass = 0; pass < 3; pass++) {
      const helio = HelioVector(Body.Jupiter, daysBefore(time, lightDays));
      jupiter = { x: helio.x - earth.x, y: helio.y - earth.y, z: helio.z - earth.z };
      lightDays = Math.hypot(jupiter.x, jupiter.y, jupiter.z) / LIGHT_AU_PER_DAY;
    }
    const offsets = JupiterMoons(daysBefore(time, lightDays));
    const at = (offset: Vec3) => ({ x: jupiter.x + offset.x, y: jupiter.y + offset.y, z: jupiter.z + offset.z });
    lastGalileanView = {
      ms: time.getTime(),
      jupiter,
      moons: { io: at(offsets.io), europa: at(offsets.europa), ganymede: at(offsets.ganymede), callisto: at(offsets.callisto) },
    };
  }
  return { jupiter: lastGalileanView.jupiter, moon: lastGalileanView.moons[moon] };
}

/** How long light takes to cross a distance in AU, in days. */
export function lightTimeDays(distanceAu: number): number {
  return distanceAu / LIGHT_AU_PER_DAY;
}

let lastJulianDay: { ms: number; day: number } | undefined;

/** The Julian day in Terrestrial Time, the time scale of orbital elements. */
export function julianDayTT(time: Date): number {
  if (lastJulianDay?.ms !== time.getTime()) lastJulianDay = { ms: time.getTime(), day: MakeTime(time).tt + 2451545.0 };
  return lastJulianDay.day;
}

let lastEarth: { ms: number; vector: Vec3 } | undefined;

/** The Earth's centre as seen from the Sun's, J2000 equatorial, AU. */
export function earthFromSun(time: Date): Vec3 {
  if (lastEarth?.ms !== time.getTime()) {
    const earth = HelioVector(Body.Earth, time);
    lastEarth = { ms: time.getTime(), vector: { x: earth.x, y: earth.y, z: earth.z } };
  }
  return lastEarth.vector;
}

/** The J2000 ecliptic's tilt to the J2000 equator, the angle between the two frames. */
const [TILT_COS, TILT_SIN] = (() => {
  const turn = Rotation_ECL_EQJ().rot;
  return [turn[1]![1]!, turn[1]![2]!];
})();

/** A vector in the J2000 ecliptic frame turned into the J2000 equatorial frame. */
export function equatorialFromEcliptic(vector: Vec3): Vec3 {
  return { x: vector.x, y: vector.y * TILT_COS - vector.z * TILT_SIN, z: vector.y * TILT_SIN + vector.z * TILT_COS };
}

/**
 * The directions east and north along the horizon and up to the zenith of a site at a
 * moment, as unit vectors of the J2000 frame: a chart turns thousands of catalogue
 * places into altitude and azimuth with three dot products each, precession and
 * nutation folded into the three vectors once.
 */
export function localFrame(time: Date, site: Site): { east: Vec3; north: Vec3; up: Vec3 } {
  const lst = (siderealTime(time) * 15 + site.longitude) * (Math.PI / 180);
  const latitude = site.latitude * (Math.PI / 180);
  const toJ2000 = Rotation_EQD_EQJ(time);
  const turn = (x: number, y: number, z: number): Vec3 => {
    const found = RotateVector(toJ2000, new Vector(x, y, z, astroTimeOf(time)));
    return { x: found.x, y: found.y, z: found.z };
  };
  return {
    east: turn(-Math.sin(lst), Math.cos(lst), 0),
    north: turn(-Math.sin(latitude) * Math.cos(lst), -Math.sin(latitude) * Math.sin(lst), Math.cos(latitude)),
    up: turn(Math.cos(latitude) * Math.cos(lst), Math.cos(latitude) * Math.sin(lst), Math.sin(latitude)),
  };
}

let lastSiderealTime: { ms: number; hours: number } | undefined;

/** Greenwich apparent sidereal time, in hours. */
export function siderealTime(time: Date): number {
  if (lastSiderealTime?.ms !== time.getTime()) lastSiderealTime = { ms: time.getTime(), hours: SiderealTime(time) };
  return lastSiderealTime.hours;
}

function daysBefore(time: Date, days: number): Date {
  return new Date(time.getTime() - days * 86_400_000);
}

// Hundreds of catalogue places are carried to one moment at a time: the library's time
// (with its Delta T) is made once for it.
let lastAstroTime: { ms: number; time: AstroTime } | undefined;

function astroTimeOf(time: Date): AstroTime {
  if (lastAstroTime?.ms !== time.getTime()) lastAstroTime = { ms: time.getTime(), time: MakeTime(time) };
  return lastAstroTime.time;
}

function directionOf(place: Equatorial, time: Date): Vector {
  const ra = (place.ra * 15 * Math.PI) / 180;
  const dec = (place.dec * Math.PI) / 180;
  return new Vector(Math.cos(dec) * Math.cos(ra), Math.cos(dec) * Math.sin(ra), Math.sin(dec), astroTimeOf(time));
}

function normalHours(ra: number): number {
  return ((ra % 24) + 24) % 24;
}
