import { describe, expect, it } from 'vitest';
import { deviceToSelect, initialTelescope, mountView, receiveReport, slewProgress, type TelescopeReport, type TelescopeState } from './telescope';

const SIM = 'Telescope Simulator';

/** A report of a connected simulator, idle, with whatever a case changes. */
const report = (changes: Partial<TelescopeReport> = {}): TelescopeReport => ({
  version: 5,
  connection: 'connected',
  server: { host: '127.0.0.1', port: 7624 },
  devices: [SIM],
  device: SIM,
  deviceConnection: 'connected',
  mount: 'idle',
  tracking: false,
  position: { ra: 0, dec: 90 },
  target: null,
  message: null,
  error: null,
  ...changes,
});

const withReport = (changes: Partial<TelescopeReport>, state: Partial<TelescopeState> = {}): TelescopeState => ({
  ...initialTelescope(),
  ...state,
  report: report(changes),
});

const SLEW = { name: 'Sirius', from: { ra: 0, dec: 90 }, target: { ra: 6.76, dec: -16.75 }, aborted: false };

describe("the mount's state in words", () => {
  it.each([
    ['no report yet', null, {}, 'Not connected', null],
    ['a lost connection, with its reason', { connection: 'disconnected', error: 'The INDI server at 127.0.0.1:7624 closed the connection during the slew' }, {}, 'Not connected', null],
    ['a connection under way', { connection: 'connecting', devices: [], device: null }, {}, 'Connecting', 'to 127.0.0.1:7624'],
    ['a server on IPv6', { connection: 'connecting', server: { host: '::1', port: 7624 } }, {}, 'Connecting', 'to [::1]:7624'],
    ['a server with mounts to choose', { device: null, devices: [SIM, 'LX200'] }, {}, 'Connected', '127.0.0.1:7624 · choose a mount'],
    ['a server without mounts', { device: null, devices: [] }, {}, 'Connected', '127.0.0.1:7624 · the server offers no telescope yet'],
    ['a mount connecting', { deviceConnection: 'connecting' }, {}, 'Connecting the mount', `“${SIM}” on 127.0.0.1:7624`],
    ['a slew started here', { mount: 'busy' }, { slew: SLEW }, 'Slewing', 'to Sirius'],
    ['a slew started elsewhere', { mount: 'busy' }, {}, 'Slewing', `“${SIM}”`],
    ['tracking after a slew', { tracking: true }, { slew: SLEW }, 'Tracking', 'Sirius'],
    ['stopped by Abort, though still following the sky', { tracking: true }, { slew: { ...SLEW, aborted: true } }, 'Stopped', 'short of Sirius'],
    ['idle', {}, {}, 'Idle', `“${SIM}”`],
    ['a mount in alert', { mount: 'alert', message: '[ERROR] Slew failed' }, {}, 'Alert', `“${SIM}”`],
  ] as const)('%s', (_, changes, state, stateText, detail) => {
    const telescope = changes === null ? initialTelescope() : withReport(changes as Partial<TelescopeReport>, state as Partial<TelescopeState>);
    const view = mountView(telescope);
    expect([view.stateText, view.detail]).toEqual([stateText, detail]);
    expect(view.ready).toBe(['Slewing', 'Tracking', 'Stopped', 'Idle', 'Alert'].includes(stateText));
  });

  it("puts the page's own refusal before the host's last error, and shows the device's message", () => {
    const view = mountView(withReport({ error: 'host error', message: '[WARNING] Please unpark the mount' }, { failure: 'refused here' }));
    expect([view.error, view.message]).toEqual(['refused here', '[WARNING] Please unpark the mount']);
    expect(mountView(withReport({ error: 'host error' })).error).toBe('host error');
  });
});

describe('reports from the host', () => {
  it('ignores a report older than the one held, as a command answer overtaken by the watch', () => {
    const held = withReport({ version: 9, mount: 'busy' });
    expect(receiveReport(held, report({ version: 8, mount: 'idle' }))).toBe(held);
    expect(receiveReport(held, report({ version: 10, mount: 'idle' })).report!.mount).toBe('idle');
  });

  it('keeps the slew while the same mount reports, and ends it when the server or the mount goes', () => {
    const slewing = withReport({ version: 1, mount: 'busy' }, { slew: SLEW });
    expect(receiveReport(slewing, report({ version: 2, mount: 'busy' })).slew).toEqual(SLEW);
    expect(receiveReport(slewing, report({ version: 2, connection: 'disconnected', device: null })).slew).toBeNull();
    expect(receiveReport(slewing, report({ version: 2, device: 'LX200' })).slew).toBeNull();
  });

  it.each([
    ['the only mount offered', { device: null, devices: [SIM] }, {}, SIM],
    ['the mount chosen last time, among several', { device: null, devices: ['A', SIM] }, { settings: { host: 'h', port: 1, device: SIM } }, SIM],
    ['nothing when several are offered and none was chosen', { device: null, devices: ['A', 'B'] }, {}, null],
    ['nothing while a selection is on its way', { device: null, devices: [SIM] }, { selecting: SIM }, null],
    ['nothing once a mount is selected', {}, {}, null],
    ['nothing before the connection is made', { connection: 'connecting', device: null, devices: [SIM] }, {}, null],
  ] as const)('selects by itself: %s', (_, changes, state, expected) => {
    expect(deviceToSelect(withReport(changes as Partial<TelescopeReport>, state as Partial<TelescopeState>))).toBe(expected);
  });
});

describe("a slew's progress", () => {
  it.each([
    ['at the start', { ra: 0, dec: 90 }, 0],
    ['half way along the hour circle', { ra: 6.76, dec: 36.625 }, 0.5],
    ['on target', { ra: 6.76, dec: -16.75 }, 1],
    ['beyond the start, moving away first', { ra: 18.76, dec: 80 }, 0],
  ])('%s', (_, position, expected) => {
    expect(slewProgress(SLEW, { position, target: SLEW.target })).toBeCloseTo(expected, 3);
  });

  it('is unknown without a starting place', () => {
    expect(slewProgress({ ...SLEW, from: null }, { position: { ra: 1, dec: 1 }, target: SLEW.target })).toBeNull();
  });
});
