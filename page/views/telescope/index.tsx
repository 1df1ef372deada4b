import type { ConsoleActions } from '../../model/actions';
import { mountView } from '../../model/telescope';
import { Masthead } from '../common/masthead';
import { AbortButton, MountState, mountPositionText, useTelescope } from '../observer/telescope';
import './style.css';

interface TelescopeViewProps {
  actions: ConsoleActions;
}

/** Where the INDI server is, which mount on it to drive, and the mount's state. */
export function TelescopeView({ actions }: TelescopeViewProps) {
  const telescope = useTelescope();
  const scope = actions.telescope;
  const view = mountView(telescope);
  const report = telescope.report;
  const linked = view.phase !== 'disconnected';
  return (
    <>
      <Masthead kick="INSTRUMENT · INDI" title="Telescope">
        Point a computer-controlled mount at any record with a place on the sky. Start an INDI server for the mount (for
        example <code>indiserver indi_simulator_telescope</code>), connect to it here, then use “Point telescope” in a
        record’s “In your sky” panel. Nothing is contacted until you connect.
      </Masthead>
      <form
        class="scope scope-server"
        aria-label="INDI server"
        onSubmit={(event) => {
          event.preventDefault();
          if (linked) scope.disconnect();
          else scope.connect();
        }}
      >
        <div class="scope-fields">
          <label class="pe-field">
            <span>Server</span>
            <input
              class="scope-host"
              type="text"
              value={telescope.typedHost}
              disabled={linked}
              spellcheck={false}
              autocomplete="off"
              onInput={(event) => scope.setTypedServer('host', event.currentTarget.value)}
            />
          </label>
          <label class="pe-field scope-port-field">
            <span>Port</span>
            <input
              class="scope-port"
              type="text"
              inputMode="numeric"
              value={telescope.typedPort}
              disabled={linked}
              onInput={(event) => scope.setTypedServer('port', event.currentTarget.value)}
            />
          </label>
          <button type="submit" class="scope-button scope-connect">
            {linked ? 'Disconnect' : 'Connect'}
          </button>
        </div>
        <MountState view={view} />
        {report && report.connection === 'connected' && report.devices.length > 0 && (
          <label class="pe-field">
            <span>Mount</span>
            <select
              class="scope-device"
              value={report.device ?? telescope.selecting ?? ''}
              onChange={(event) => event.currentTarget.value && scope.selectDevice(event.currentTarget.value)}
            >
              {!report.device && <option value="">Choose a mount</option>}
              {report.devices.map((device) => (
                <option key={device} value={device}>
                  {device}
                </option>
              ))}
            </select>
          </label>
        )}
        {view.ready && (
          <div class="spec scope-spec">
            {view.position && <Row label="Pointing at (of date)" value={mountPositionText(view.position)} />}
            {report?.target && <Row label="Target (of date)" value={mountPositionText(report.target)} />}
            <Row label="Tracking" value={report?.tracking ? 'On' : 'Off'} />
          </div>
        )}
        {view.ready && (
          <div class="scope-actions">
            <AbortButton onAbort={scope.abort} />
          </div>
        )}
      </form>
    </>
  );
}

function Row({ label, value }: { label: string; value: string }) {
  return (
    <div class="srow">
      <div class="sk">{label}</div>
      <div class="sv">{value}</div>
    </div>
  );
}
