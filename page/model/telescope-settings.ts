/**
 * Where the telescope's INDI server is and which mount on it the user drives, kept
 * in local storage. Reading the settings never connects: no address is contacted
 * until the user presses Connect.
 */
import { readStoredObject, tryStorage, type ObjectStorage } from './stored-object';

export const TELESCOPE_KEY = 'astrolume_telescope';

export interface TelescopeSettings {
  /** A host name or IP address. */
  host: string;
  port: number;
  /** The mount last chosen on that server, picked again when it is offered. */
  device: string | null;
}

/** indiserver's own default: a server on this machine. */
export const DEFAULT_TELESCOPE_SETTINGS: TelescopeSettings = { host: 'localhost', port: 7624, device: null };

export type TelescopeStorage = ObjectStorage;

/** Longer than any host name DNS allows; a longer stored text is not a setting. */
const HOST_MAX = 253;

/**
 * The stored settings, or the defaults when none are stored or storage cannot be read.
 * An unreadable text is first kept under the `_unreadable` key, as the lists and the
 * place do, then removed; one too large to be kept twice stays until the next write.
 */
export function readTelescopeSettings(storage: TelescopeStorage | undefined): TelescopeSettings {
  return readStoredObject(storage, TELESCOPE_KEY, settingsMembers) ?? DEFAULT_TELESCOPE_SETTINGS;
}

function settingsMembers({ host, port, device }: Record<string, unknown>): TelescopeSettings | undefined {
  if (typeof host !== 'string' || host.trim() === '' || host.length > HOST_MAX) return undefined;
  if (!isPort(port)) return undefined;
  if (device !== undefined && device !== null && typeof device !== 'string') return undefined;
  return { host, port, device: typeof device === 'string' && device !== '' ? device : null };
}

export function isPort(value: unknown): value is number {
  return typeof value === 'number' && Number.isInteger(value) && value >= 1 && value <= 65535;
}

/** Keeps the settings; false when storage refused them (they then hold for this session). */
export function writeTelescopeSettings(storage: TelescopeStorage | undefined, settings: TelescopeSettings): boolean {
  const text = JSON.stringify({ host: settings.host, port: settings.port, device: settings.device });
  return storage !== undefined && tryStorage(() => storage.setItem(TELESCOPE_KEY, text));
}

/**
 * The server the user typed, or what is wrong with it. The host checks the address
 * again; this only spares a round trip for a field left empty or a port out of range.
 */
export function typedServer(host: string, port: string): { host: string; port: number } | { problem: string } {
  const name = host.trim();
  if (name === '') return { problem: 'Type the host name or IP address of the INDI server, for example localhost' };
  if (name.length > HOST_MAX) return { problem: 'That host name is too long' };
  const number = /^\s*\d+\s*$/.test(port) ? Number(port) : NaN;
  if (!isPort(number)) return { problem: 'The port must be a whole number from 1 to 65535 (indiserver uses 7624)' };
  return { host: name, port: number };
}
