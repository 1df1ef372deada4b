/**
 * The telescope as the console knows it: the host's latest report on the INDI
 * connection and the mount, what the user typed and asked for, and what the panels
 * say about it. Everything here is plain data and pure functions; the commands go
 * through the host (`telescope-actions.ts`), whose answers come back as reports.
 */
import { separation } from '../sky/angles';
import type { Equatorial } from '../sky/ephemeris';
import type { PointingCaution, PointingTarget } from './pointing-safety';
import { DEFAULT_TELESCOPE_SETTINGS, type TelescopeSettings } from './telescope-settings';

export type LinkState = 'disconnected' | 'connecting' | 'connected';

/** What the host reports: the same shape as its `TelescopeStatus`. Positions are of date. */
export interface TelescopeReport {
  version: number;
  connection: LinkState;
  server: { host: string; port: number } | null;
  devices: string[];
  device: string | null;
  deviceConnection: LinkState | null;
  mount: 'idle' | 'busy' | 'alert' | null;
  tracking: boolean | null;
  position: Equatorial | null;
  target: Equatorial | null;
  message: string | null;
  error: string | null;
}

/** A slew the user started from this console. */
export interface Slew {
  /** The record it was sent to, by name. */
  name: string;
  /** Where the mount pointed when it was sent (of date), from which progress is measured. */
  from: Equatorial | null;
  /** The place of date the host sent, once it has answered. */
  target: Equatorial | null;
  aborted: boolean;
}

export interface PendingPointing {
  target: PointingTarget;
  cautions: PointingCaution[];
}

export interface TelescopeState {
  settings: TelescopeSettings;
  /** The server fields as typed; Connect reads them. */
  typedHost: string;
  typedPort: string;
  report: TelescopeReport | null;
  /** Why the last command was refused, or why the typed server is none; cleared by the next command. */
  failure: string | null;
  /** A pointing held back until the user has read its warnings. */
  confirmation: PendingPointing | null;
  slew: Slew | null;
  /** A mount the page asked the host to select, until a report names it. */
  selecting: string | null;
}

export function initialTelescope(settings: TelescopeSettings = DEFAULT_TELESCOPE_SETTINGS): TelescopeState {
  return {
    settings,
    typedHost: settings.host,
    typedPort: String(settings.port),
    report: null,
    failure: null,
    confirmation: null,
    slew: null,
    selecting: null,
  };
}

/**
 * Takes in a report. Reports can cross: a command's answer and the watch's may arrive
 * in either order, so an older version than the one held changes nothing.
 */
export function receiveReport(state: TelescopeState, report: TelescopeReport): TelescopeState {
  if (state.report && report.version <= state.report.version) return state;
  const sameMount = report.connection === 'connected' && report.device !== null && report.device === state.report?.device;
  return {
    ...state,
    report,
    // A slew belongs to one mount on one connection; another mount or a lost server ends it.
    slew: sameMount ? state.slew : null,
    selecting: report.device !== null || report.connection !== 'connected' ? null : state.selecting,
  };
}

/** The mount to select by itself after connecting: the one chosen last time, or the only one there is. */
export function deviceToSelect(state: TelescopeState): string | null {
  const report = state.report;
  if (!report || report.connection !== 'connected' || report.device !== null || state.selecting !== null) return null;
  if (state.settings.device && report.devices.includes(state.settings.device)) return state.settings.device;
  return report.devices.length === 1 ? report.devices[0] : null;
}

export type MountPhase =
  | 'disconnected'
  | 'connecting'
  | 'choose-mount'
  | 'mount-connecting'
  | 'slewing'
  | 'tracking'
  | 'idle'
  | 'stopped'
  | 'alert';

/** What the panels show of the telescope. */
export interface MountView {
  phase: MountPhase;
  /** "Tracking", "Slewing", "Not connected" …: the state in a word or two. */
  stateText: string;
  /** What follows the state: the server, the mount, the target. */
  detail: string | null;
  /** What went wrong, to be read first. */
  error: string | null;
  /** The device's own last message, such as a warning to unpark. */
  message: string | null;
  /** 0 to 1 through the current slew, when it can be told. */
  progress: number | null;
  position: Equatorial | null;
  /** Whether a mount is connected and can be sent somewhere. */
  ready: boolean;
}

export function serverText(server: { host: string; port: number }): string {
  return server.host.includes(':') ? `[${server.host}]:${server.port}` : `${server.host}:${server.port}`;
}

export function mountView(state: TelescopeState): MountView {
  const report = state.report;
  const error = state.failure ?? report?.error ?? null;
  const base = { error, message: report?.message ?? null, progress: null, position: report?.position ?? null, ready: false };
  if (!report || report.connection === 'disconnected') return { ...base, phase: 'disconnected', stateText: 'Not connected', detail: null };
  const server = report.server ? serverText(report.server) : '';
  if (report.connection === 'connecting') return { ...base, phase: 'connecting', stateText: 'Connecting', detail: `to ${server}` };
  if (!report.device) {
    const detail = report.devices.length === 0 ? `${server} · the server offers no telescope yet` : `${server} · choose a mount`;
    return { ...base, phase: 'choose-mount', stateText: 'Connected', detail };
  }
  const mount = `“${report.device}”`;
  if (report.deviceConnection !== 'connected') {
    return { ...base, phase: 'mount-connecting', stateText: 'Connecting the mount', detail: `${mount} on ${server}` };
  }
  const ready = { ...base, ready: true };
  const target = state.slew ? state.slew.name : null;
  if (report.mount === 'alert') return { ...ready, phase: 'alert', stateText: 'Alert', detail: mount };
  if (report.mount === 'busy') {
    return { ...ready, phase: 'slewing', stateText: 'Slewing', detail: target ? `to ${target}` : mount, progress: slewProgress(state.slew, report) };
  }
  // After an abort the mount may go on following the sky where it stopped; "Tracking" there would read as on target.
  if (state.slew?.aborted) return { ...ready, phase: 'stopped', stateText: 'Stopped', detail: `short of ${state.slew.name}` };
  if (report.tracking) return { ...ready, phase: 'tracking', stateText: 'Tracking', detail: target ?? mount };
  return { ...ready, phase: 'idle', stateText: 'Idle', detail: mount };
}

/**
 * How far through the slew the mount is, by the angle left against the angle at the
 * start. The axes do not move along a great circle, so this is a guide, not a clock.
 */
export function slewProgress(slew: Slew | null, report: Pick<TelescopeReport, 'position' | 'target'>): number | null {
  const target = report.target ?? slew?.target;
  if (!slew?.from || !target || !report.position) return null;
  const whole = separation(slew.from, target);
  if (whole < 1 / 3600) return 1;
  return Math.min(1, Math.max(0, 1 - separation(report.position, target) / whole));
}
