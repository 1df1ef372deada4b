import { describe, expect, it } from 'vitest';
import { DEFAULT_TELESCOPE_SETTINGS, readTelescopeSettings, TELESCOPE_KEY, typedServer, writeTelescopeSettings } from './telescope-settings';

function memoryStorage(entries: Record<string, string> = {}) {
  const items = new Map(Object.entries(entries));
  return {
    items,
    getItem: (key: string) => items.get(key) ?? null,
    setItem: (key: string, value: string) => void items.set(key, value),
    removeItem: (key: string) => void items.delete(key),
  };
}

describe('the stored telescope settings', () => {
  it('reads what was written, and gives the defaults when nothing is stored', () => {
    const storage = memoryStorage();
    expect(readTelescopeSettings(storage)).toEqual(DEFAULT_TELESCOPE_SETTINGS);
    expect(DEFAULT_TELESCOPE_SETTINGS).toEqual({ host: 'localhost', port: 7624, device: null });
    const settings = { host: 'observatory.local', port: 7625, device: 'LX200 Generic' };
    expect(writeTelescopeSettings(storage, settings)).toBe(true);
    expect(readTelescopeSettings(storage)).toEqual(settings);
    expect(readTelescopeSettings(undefined)).toEqual(DEFAULT_TELESCOPE_SETTINGS);
  });

  it.each([
    ['not JSON', '{"host":"localhost",'],
    ['an array', '["localhost",7624]'],
    ['no host', '{"port":7624}'],
    ['a blank host', '{"host":"  ","port":7624}'],
    ['port 0', '{"host":"localhost","port":0}'],
    ['a port past 65535', '{"host":"localhost","port":65536}'],
    ['a fractional port', '{"host":"localhost","port":7624.5}'],
    ['a port as text', '{"host":"localhost","port":"7624"}'],
    ['a device that is no text', '{"host":"localhost","port":7624,"device":7}'],
    ['a host longer than any name', JSON.stringify({ host: 'a'.repeat(254), port: 7624 })],
  ])('sets aside %s, keeping its text, and starts from the defaults', (_, text) => {
    const storage = memoryStorage({ [TELESCOPE_KEY]: text });
    expect(readTelescopeSettings(storage)).toEqual(DEFAULT_TELESCOPE_SETTINGS);
    expect(storage.items.get(`${TELESCOPE_KEY}_unreadable`)).toBe(text);
    expect(storage.items.has(TELESCOPE_KEY)).toBe(false);
  });

  it('leaves an unreadable text in place when there is no room to keep a copy', () => {
    const storage = memoryStorage({ [TELESCOPE_KEY]: 'garbage' });
    storage.setItem = () => {
      throw new DOMException('full', 'QuotaExceededError');
    };
    expect(readTelescopeSettings(storage)).toEqual(DEFAULT_TELESCOPE_SETTINGS);
    expect(storage.items.get(TELESCOPE_KEY)).toBe('garbage');
  });
});

describe('the server as typed', () => {
  it.each([
    ['localhost', '7624', { host: 'localhost', port: 7624 }],
    ['  192.168.1.20 ', ' 7625 ', { host: '192.168.1.20', port: 7625 }],
    ['::1', '1', { host: '::1', port: 1 }],
    ['', '7624', { problem: expect.stringMatching(/^Type the host name/) }],
    ['localhost', '0', { problem: expect.stringMatching(/^The port must be a whole number from 1 to 65535/) }],
    ['localhost', '65536', { problem: expect.stringMatching(/^The port/) }],
    ['localhost', '76.24', { problem: expect.stringMatching(/^The port/) }],
    ['localhost', '', { problem: expect.stringMatching(/^The port/) }],
    ['localhost', '1e3', { problem: expect.stringMatching(/^The port/) }],
  ])('%j port %j', (host, port, expected) => {
    expect(typedServer(host, port)).toEqual(expected);
  });
});
