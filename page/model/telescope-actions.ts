/**
 * What the user can ask of the telescope. Every command goes to the host and returns
 * at once; its answer, or the watch's next report, changes the state later, so the
 * page never waits on the network.
 */
import type { Place } from '../sky/place';
import { confirmationsFor, mergedCautions, pointingCautions, sunNow, type PointingCaution, type PointingTarget } from './pointing-safety';
import { receiveReport, type TelescopeReport, type TelescopeState } from './telescope';
import { typedServer, writeTelescopeSettings, type TelescopeSettings, type TelescopeStorage } from './telescope-settings';

/** The host's telescope commands, as the page's bridge client offers them. */
export interface TelescopeCommands {
  connect(server: { host: string; port: number }): Promise<TelescopeReport>;
  disconnect(): Promise<TelescopeReport>;
  selectDevice(device: string): Promise<TelescopeReport>;
  point(request: {
    ra: number;
    dec: number;
    latitude: number;
    longitude: number;
    elevation: number;
    confirm: string[];
  }): Promise<{ outcome: 'slewing'; target: { ra: number; dec: number } } | { outcome: 'confirm'; cautions: PointingCaution[] }>;
  sync(position: { ra: number; dec: number }): Promise<TelescopeReport>;
  abort(): Promise<TelescopeReport>;
}

export interface TelescopeActions {
  setTypedServer(field: 'host' | 'port', text: string): void;
  connect(): void;
  disconnect(): void;
  selectDevice(device: string): void;
  /** Sends the mount to a record, or holds it back for confirmation when a caution applies. */
  point(target: PointingTarget, place: Place): void;
  /** Sends the pointing held back, with the confirmations the user has now read. */
  confirmPointing(place: Place): void;
  /** Drops the pointing held back: nothing is sent. */
  cancelPointing(): void;
  /** Tells the mount it points at this record now. */
  sync(target: PointingTarget): void;
  abort(): void;
  receiveReport(report: TelescopeReport): void;
}

/**
 * Applies a change to the telescope's state. The console's update runs the change at
 * once (Preact's state setter calls it before returning), so an action may read the
 * state through it, as Connect reads the typed server.
 */
export type TelescopeUpdate = (change: (telescope: TelescopeState) => TelescopeState) => void;


function reason(failure: unknown): string {
  return failure instanceof Error ? failure.message : String(failure);
}

export function telescopeActions(
  update: TelescopeUpdate,
  host: TelescopeCommands,
  storage: () => TelescopeStorage | undefined,
  clock: () => Date = () => new Date(),
): TelescopeActions {
  const take = (report: TelescopeReport) => update((state) => receiveReport(state, report));
  const refused = (failure: unknown) => update((state) => ({ ...state, failure: reason(failure) }));
  /** Runs a command whose answer is a report; a refusal is shown with its reason. */
  const command = (send: () => Promise<TelescopeReport>) => {
    update((state) => ({ ...state, failure: null }));
    send().then(take, refused);
  };
  const keepSettings = (change: (settings: TelescopeSettings) => TelescopeSettings) =>
    update((state) => {
      const settings = change(state.settings);
      writeTelescopeSettings(storage(), settings);
      return { ...state, settings };
    });

  const send = (target: PointingTarget, place: Place, confirmed: PointingCaution[]) => {
    update((state) => ({
      ...state,
      failure: null,
      confirmation: null,
      slew: { name: target.name, from: state.report?.position ?? null, target: null, aborted: false },
    }));
    host
      .point({
        ra: target.j2000.ra,
        dec: target.j2000.dec,
        latitude: place.latitude,
        longitude: place.longitude,
        elevation: 0,
        confirm: confirmationsFor(confirmed),
      })
      .then(
        (answer) =>
          update((state) => {
            // The user may have aborted or sent the mount elsewhere while the answer was on its way.
            if (state.slew?.name !== target.name || state.slew.target !== null) return state;
            if (answer.outcome === 'slewing') return { ...state, slew: { ...state.slew, target: answer.target } };
            // The host saw a caution the page did not (a clock or horizon a hair apart): ask again, nothing was sent.
            return { ...state, slew: null, confirmation: { target, cautions: mergedCautions(confirmed, answer.cautions) } };
          }),
        (failure) => update((state) => ({ ...state, slew: null, failure: reason(failure) })),
      );
  };

  return {
    setTypedServer: (field, text) =>
      update((state) => ({ ...state, failure: null, ...(field === 'host' ? { typedHost: text } : { typedPort: text }) })),
    connect: () => {
      let server: { host: string; port: number } | undefined;
      update((state) => {
        const typed = typedServer(state.typedHost, state.typedPort);
        if ('problem' in typed) return { ...state, failure: typed.problem };
        server = typed;
        const settings = { ...state.settings, ...typed };
        writeTelescopeSettings(storage(), settings);
        return { ...state, settings, failure: null, confirmation: null, slew: null };
      });
      if (server) host.connect(server).then(take, refused);
    },
    disconnect: () => command(() => host.disconnect()),
    selectDevice: (device) => {
      keepSettings((settings) => ({ ...settings, device }));
      update((state) => ({ ...state, failure: null, selecting: device }));
      host.selectDevice(device).then(take, (failure) => update((state) => ({ ...state, selecting: null, failure: reason(failure) })));
    },
    point: (target, place) => {
      const cautions = pointingCautions(target, sunNow(clock(), place));
      if (cautions.length > 0) update((state) => ({ ...state, failure: null, confirmation: { target, cautions } }));
      else send(target, place, []);
    },
    confirmPointing: (place) => {
      let pending: TelescopeState['confirmation'] = null;
      update((state) => {
        pending = state.confirmation;
        return state;
      });
      const held = pending as TelescopeState['confirmation'];
      if (held) send(held.target, place, held.cautions);
    },
    cancelPointing: () => update((state) => ({ ...state, confirmation: null })),
    sync: (target) => command(() => host.sync(target.j2000)),
    abort: () => {
      update((state) => ({ ...state, confirmation: null, slew: state.slew && { ...state.slew, aborted: true } }));
      command(() => host.abort());
    },
    receiveReport: take,
  };
}
