import { createContext } from 'preact';
import { useContext, useLayoutEffect, useRef } from 'preact/hooks';
import type { Place } from '../../sky/place';
import type { TelescopeActions } from '../../model/telescope-actions';
import { initialTelescope, mountView, type MountView, type PendingPointing, type TelescopeState } from '../../model/telescope';
import type { PointingTarget } from '../../model/pointing-safety';
import { declinationText, rightAscensionText } from './sky-text';
import './telescope.css';

/**
 * The telescope's state reaches its parts through a context rather than props: a report
 * arrives up to twice a second during a slew, and passing it down would render the whole
 * record view and work its sky out again each time, where only the telescope's lines change.
 */
export const TelescopeContext = createContext<TelescopeState>(initialTelescope());

export function useTelescope(): TelescopeState {
  return useContext(TelescopeContext);
}

/** "06h 45m 09s · −16° 44′ 10″": a place of date as the mount reports it. */
export function mountPositionText(position: { ra: number; dec: number }): string {
  return `${rightAscensionText(position.ra)} · ${declinationText(position.dec)}`;
}

/**
 * The mount's state in one line, read out by a screen reader whenever it changes (a
 * polite live region: a slew's progress does not interrupt). Errors are alerts of their own.
 */
export function MountState({ view }: { view: MountView }) {
  return (
    <>
      <p class={`scope-line ${view.phase}`} role="status" aria-live="polite">
        <b class="scope-state">{view.stateText}</b>
        {view.detail && <span class="scope-detail">{` · ${view.detail}`}</span>}
        {view.progress !== null && <span class="scope-percent">{` · ${Math.round(view.progress * 100)}%`}</span>}
      </p>
      {view.progress !== null && (
        <div
          class="scope-progress"
          role="progressbar"
          aria-label="Slew"
          aria-valuemin={0}
          aria-valuemax={100}
          aria-valuenow={Math.round(view.progress * 100)}
        >
          <span style={{ width: `${(view.progress * 100).toFixed(1)}%` }} />
        </div>
      )}
      {view.error && (
        <p class="scope-error" role="alert">
          {view.error}
        </p>
      )}
      {view.message && <p class="scope-message">{view.message}</p>}
    </>
  );
}

interface AbortButtonProps {
  onAbort: () => void;
  /** Takes the keyboard's focus as it appears, so that Enter or Space stops the mount at once. */
  focus?: boolean;
  label?: string;
}

export function AbortButton({ onAbort, focus = false, label }: AbortButtonProps) {
  const button = useRef<HTMLButtonElement>(null);
  useLayoutEffect(() => {
    if (focus) button.current?.focus({ preventScroll: true });
  }, [focus]);
  return (
    <button ref={button} type="button" class="scope-button scope-abort" aria-label={label} onClick={onAbort}>
      Abort
    </button>
  );
}

interface ConfirmationProps {
  pending: PendingPointing;
  onConfirm: () => void;
  onCancel: () => void;
}

/** The warnings that hold a pointing back. Cancel has the focus, so a stray Enter sends nothing. */
export function PointingConfirmation({ pending, onConfirm, onCancel }: ConfirmationProps) {
  const cancel = useRef<HTMLButtonElement>(null);
  useLayoutEffect(() => cancel.current?.focus({ preventScroll: true }), [pending]);
  const sun = pending.cautions.some((caution) => caution.kind === 'sun');
  return (
    <div class="scope-confirm" role="alertdialog" aria-labelledby="scope-confirm-title" aria-describedby="scope-confirm-text">
      <h3 id="scope-confirm-title">{sun ? 'Danger: the Sun' : 'Below the horizon'}</h3>
      <div id="scope-confirm-text">
        {pending.cautions.map((caution) => (
          <p key={caution.kind} class={`scope-caution ${caution.kind}`}>
            {caution.message}
          </p>
        ))}
      </div>
      <div class="scope-actions">
        <button ref={cancel} type="button" class="scope-button" onClick={onCancel}>
          Cancel
        </button>
        <button type="button" class="scope-button scope-danger" onClick={onConfirm}>
          {`Point at ${pending.target.name} anyway`}
        </button>
      </div>
    </div>
  );
}

interface TelescopeControlsProps {
  target: PointingTarget;
  place: Place;
  actions: TelescopeActions;
  /** Whether the target can be synced on: away from the Sun and above the horizon. */
  syncable: boolean;
  /** Opens the telescope's settings. */
  onSettings: () => void;
}

/** The telescope's part of a record's sky panel: point it here, follow the slew, stop it. */
export function TelescopeControls({ target, place, actions, syncable, onSettings }: TelescopeControlsProps) {
  const telescope = useTelescope();
  const view = mountView(telescope);
  const slewing = view.phase === 'slewing';
  return (
    <div class="scope" aria-label="Telescope">
      <div class="scope-head">
        <span class="scope-kicker">TELESCOPE</span>
        <button type="button" class="scope-link" onClick={onSettings}>
          {view.ready || view.phase !== 'disconnected' ? 'Settings' : 'Connect a telescope'}
        </button>
      </div>
      <MountState view={view} />
      {view.position && view.ready && <p class="scope-position">{`Mount at ${mountPositionText(view.position)} (of date)`}</p>}
      {telescope.confirmation && (
        <PointingConfirmation
          pending={telescope.confirmation}
          onConfirm={() => actions.confirmPointing(place)}
          onCancel={actions.cancelPointing}
        />
      )}
      {view.ready && (
        <div class="scope-actions">
          {slewing ? (
            <AbortButton onAbort={actions.abort} focus />
          ) : (
            <>
              <button type="button" class="scope-button scope-point" onClick={() => actions.point(target, place)}>
                Point telescope
              </button>
              {syncable && (
                <button
                  type="button"
                  class="scope-button scope-sync"
                  title={`Tell the mount it is pointing at ${target.name} now, after centring it by hand`}
                  onClick={() => actions.sync(target)}
                >
                  Sync
                </button>
              )}
              <AbortButton onAbort={actions.abort} />
            </>
          )}
        </div>
      )}
    </div>
  );
}
