import { describe, expect, it, vi } from 'vitest';
import { skyPlace } from '../sky/sky-place';
import type { Place } from '../sky/place';
import { initialTelescope, type TelescopeReport, type TelescopeState } from './telescope';
import { telescopeActions, type TelescopeCommands } from './telescope-actions';
import { TELESCOPE_KEY } from './telescope-settings';

const NOW = new Date('2026-12-18T04:00:00Z');
const PLACE: Place = { name: 'Test', latitude: -17, longitude: -45, zone: 'UTC', origin: 'chosen' };
const SIRIUS = { name: 'Sirius', j2000: { ra: 6.7525, dec: -16.7161 }, altitude: 70 };
const SUN = { name: 'Sun', j2000: skyPlace({ kind: 'body', body: 'Sun' }, NOW, PLACE).j2000, altitude: -40 };

const report = (version: number, changes: Partial<TelescopeReport> = {}): TelescopeReport => ({
  version,
  connection: 'connected',
  server: { host: 'localhost', port: 7624 },
  devices: ['Telescope Simulator'],
  device: 'Telescope Simulator',
  deviceConnection: 'connected',
  mount: 'idle',
  tracking: false,
  position: { ra: 0, dec: 90 },
  target: null,
  message: null,
  error: null,
  ...changes,
});

/** The actions over a host of the test's own, whose answers settle when the test says. */
function setUp(host: Partial<TelescopeCommands> = {}) {
  let state: TelescopeState = { ...initialTelescope(), report: report(1) };
  const stored = new Map<string, string>();
  const storage = { getItem: (k: string) => stored.get(k) ?? null, setItem: (k: string, v: string) => void stored.set(k, v), removeItem: (k: string) => void stored.delete(k) };
  const commands: TelescopeCommands = {
    connect: vi.fn(() => Promise.resolve(report(2, { connection: 'connecting' }))),
    disconnect: vi.fn(() => Promise.resolve(report(2, { connection: 'disconnected' }))),
    selectDevice: vi.fn(() => Promise.resolve(report(2))),
    point: vi.fn(() => Promise.resolve({ outcome: 'slewing' as const, target: { ra: 6.77, dec: -16.75 } })),
    sync: vi.fn(() => Promise.resolve(report(2))),
    abort: vi.fn(() => Promise.resolve(report(2))),
    ...host,
  };
  const actions = telescopeActions((change) => (state = change(state)), commands, () => storage, () => NOW);
  return { actions, commands, stored, state: () => state };
}

const settle = () => new Promise((done) => setTimeout(done, 0));

describe('pointing from the page', () => {
  it('sends a target with no caution at once, J2000 and the place, nothing confirmed', async () => {
    const { actions, commands, state } = setUp();
    actions.point(SIRIUS, PLACE);
    expect(commands.point).toHaveBeenCalledWith({ ra: 6.7525, dec: -16.7161, latitude: -17, longitude: -45, elevation: 0, confirm: [] });
    expect(state().slew).toEqual({ name: 'Sirius', from: { ra: 0, dec: 90 }, target: null, aborted: false });
    await settle();
    expect(state().slew!.target).toEqual({ ra: 6.77, dec: -16.75 });
  });

  it('holds the Sun back for confirmation; Cancel sends nothing, confirming sends what was read', async () => {
    const { actions, commands, state } = setUp();
    actions.point(SUN, PLACE);
    expect(commands.point).not.toHaveBeenCalled();
    expect(state().confirmation!.cautions.map((caution) => caution.kind)).toEqual(['sun', 'horizon']);
    actions.cancelPointing();
    expect(state().confirmation).toBeNull();
    expect(commands.point).not.toHaveBeenCalled();

    actions.point(SUN, PLACE);
    actions.confirmPointing(PLACE);
    expect(commands.point).toHaveBeenCalledTimes(1);
    expect(vi.mocked(commands.point).mock.calls[0]![0].confirm).toEqual(['sun', 'horizon']);
    expect(state().confirmation).toBeNull();
  });

  it('asks again when the host finds a caution the page did not, and sends nothing meanwhile', async () => {
    const hostCaution = { kind: 'horizon' as const, degrees: -0.1, message: 'The target is 0.1° below the horizon' };
    const { actions, commands, state } = setUp({ point: vi.fn(() => Promise.resolve({ outcome: 'confirm' as const, cautions: [hostCaution] })) });
    actions.point({ ...SIRIUS, altitude: 0.2 }, PLACE);
    await settle();
    expect(state().slew).toBeNull();
    expect(state().confirmation).toEqual({ target: { ...SIRIUS, altitude: 0.2 }, cautions: [hostCaution] });
    expect(commands.point).toHaveBeenCalledTimes(1);
  });

  it('shows why the host refused, and forgets the slew', async () => {
    const { actions, state } = setUp({ point: vi.fn(() => Promise.reject(new Error('The mount “Telescope Simulator” is not connected yet'))) });
    actions.point(SIRIUS, PLACE);
    await settle();
    expect(state().failure).toBe('The mount “Telescope Simulator” is not connected yet');
    expect(state().slew).toBeNull();
  });

  it('marks the slew aborted at once, before the host answers', () => {
    const { actions, commands, state } = setUp();
    actions.point(SIRIUS, PLACE);
    actions.abort();
    expect(commands.abort).toHaveBeenCalledTimes(1);
    expect(state().slew!.aborted).toBe(true);
  });
});

describe('connecting', () => {
  it('refuses a port out of range without contacting anything', () => {
    const { actions, commands, state } = setUp();
    actions.setTypedServer('port', '99999');
    actions.connect();
    expect(commands.connect).not.toHaveBeenCalled();
    expect(state().failure).toMatch(/^The port must be a whole number from 1 to 65535/);
  });

  it('connects to the typed server and keeps it, with the mount chosen later', async () => {
    const { actions, commands, stored, state } = setUp();
    actions.setTypedServer('host', ' 192.168.1.20 ');
    actions.setTypedServer('port', '7625');
    actions.connect();
    expect(commands.connect).toHaveBeenCalledWith({ host: '192.168.1.20', port: 7625 });
    expect(JSON.parse(stored.get(TELESCOPE_KEY)!)).toEqual({ host: '192.168.1.20', port: 7625, device: null });
    actions.selectDevice('Telescope Simulator');
    expect(JSON.parse(stored.get(TELESCOPE_KEY)!).device).toBe('Telescope Simulator');
    await settle();
    expect(state().report!.version).toBe(2);
  });

  it('lets go of a selection the host refused, so that it can be asked again', async () => {
    const { actions, state } = setUp({ selectDevice: vi.fn(() => Promise.reject(new Error('The server has no telescope named “X”'))) });
    actions.selectDevice('X');
    expect(state().selecting).toBe('X');
    await settle();
    expect([state().selecting, state().failure]).toEqual([null, 'The server has no telescope named “X”']);
  });
});
