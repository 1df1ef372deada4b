import { renderToString } from 'preact-render-to-string';
import { describe, expect, it } from 'vitest';
import { initialTelescope, type TelescopeState } from '../../model/telescope';
import { actions, connectedTelescope as connected, observer, text } from '../fixtures';
import { TelescopeContext, TelescopeControls } from './telescope';

const SIRIUS = { name: 'Sirius', j2000: { ra: 6.7525, dec: -16.7161 }, altitude: 40 };


const controls = (telescope: TelescopeState, syncable = true) =>
  renderToString(
    <TelescopeContext.Provider value={telescope}>
      <TelescopeControls target={SIRIUS} place={observer.place} actions={actions.telescope} syncable={syncable} onSettings={() => undefined} />
    </TelescopeContext.Provider>,
  );
const buttons = (html: string) => [...html.matchAll(/<button[^>]*>([^<]*)<\/button>/g)].map(([, label]) => label);

describe("the telescope's part of the sky panel", () => {
  it.each([
    ['nothing connected: the way to the settings, nothing to point', initialTelescope(), true, ['Connect a telescope']],
    ['a mount connected', connected(), true, ['Settings', 'Point telescope', 'Sync', 'Abort']],
    ['a target that cannot have been seen: no Sync', connected(), false, ['Settings', 'Point telescope', 'Abort']],
    ['a slew: Abort alone', connected({ mount: 'busy' }), true, ['Settings', 'Abort']],
    ['a server without a mount chosen', connected({ device: null }), true, ['Settings']],
  ])('%s', (_, telescope, syncable, expected) => {
    expect(buttons(controls(telescope, syncable))).toEqual(expected);
  });

  it('tells the state in a live region, the slew as a progress bar, and an error as an alert', () => {
    const slew = { name: 'Sirius', from: { ra: 0, dec: 90 }, target: { ra: 6.7725, dec: -16.7442 }, aborted: false };
    const html = controls(connected({ mount: 'busy', position: { ra: 6.7725, dec: 36.6 } }, { slew, failure: 'refused' }));
    expect(html).toContain('<p class="scope-line slewing" role="status" aria-live="polite"><b class="scope-state">Slewing</b>');
    expect(text(html)).toEqual(expect.arrayContaining([' · to Sirius', ' · 50%', 'Mount at 06h 46m 21s · +36° 36′ 00″ (of date)']));
    expect(html).toMatch(/role="progressbar" aria-label="Slew" aria-valuemin="0" aria-valuemax="100" aria-valuenow="50"/);
    expect(html).toContain('<p class="scope-error" role="alert">refused</p>');
  });

  it('holds a pointing in a dialog that names the danger, Cancel first', () => {
    const cautions = [{ kind: 'sun' as const, degrees: 0.1, message: 'This is the Sun. It blinds.' }];
    const html = controls(connected({}, { confirmation: { target: { ...SIRIUS, name: 'Sun' }, cautions } }));
    expect(html).toMatch(/role="alertdialog" aria-labelledby="scope-confirm-title"/);
    expect(text(html)).toEqual(expect.arrayContaining(['Danger: the Sun', 'This is the Sun. It blinds.']));
    expect(buttons(html).slice(1, 3)).toEqual(['Cancel', 'Point at Sun anyway']);
  });
});
