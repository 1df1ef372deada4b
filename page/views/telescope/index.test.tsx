import { renderToString } from 'preact-render-to-string';
import { describe, expect, it } from 'vitest';
import { initialTelescope, type TelescopeState } from '../../model/telescope';
import { actions, connectedTelescope as connected, text } from '../fixtures';
import { TelescopeContext } from '../observer/telescope';
import { TelescopeView } from './index';

const buttons = (html: string) => [...html.matchAll(/<button[^>]*>([^<]*)<\/button>/g)].map(([, label]) => label);

describe('the telescope view', () => {
  const view = (telescope: TelescopeState) =>
    renderToString(
      <TelescopeContext.Provider value={telescope}>
        <TelescopeView actions={actions} />
      </TelescopeContext.Provider>,
    );

  it('offers the server to connect to, with the settings typed last, and any error as an alert', () => {
    const html = view({ ...initialTelescope({ host: 'observatory.local', port: 7625, device: null }), failure: 'The port must be a whole number' });
    expect(html).toMatch(/<input class="scope-host" type="text" value="observatory.local"/);
    expect(html).toMatch(/<input class="scope-port" type="text" inputmode="numeric" value="7625"/);
    expect(buttons(html)).toEqual(['Connect']);
    expect(html).toContain('role="alert">The port must be a whole number</p>');
  });

  it('once connected, locks the server, offers the mounts, and says where the mount points', () => {
    const html = view(connected({ devices: ['LX200', 'Telescope Simulator'] }));
    expect(html).toMatch(/<input class="scope-host" type="text" value="localhost" disabled/);
    expect(buttons(html)).toEqual(['Disconnect', 'Abort']);
    expect([...html.matchAll(/<option[^>]*value="([^"]*)"/g)].map(([, value]) => value)).toEqual(['LX200', 'Telescope Simulator']);
    expect(text(html)).toEqual(expect.arrayContaining(['Tracking', 'Pointing at (of date)', '06h 46m 21s · −16° 44′ 39″']));
  });
});
