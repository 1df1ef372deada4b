// The page's client of the telescope: the host's commands, and the one watch the
// page keeps waiting for the next change of the mount's state.
import {
  telescopeAbort,
  telescopeConnect,
  telescopeDisconnect,
  telescopePoint,
  telescopeSelectDevice,
  telescopeSync,
  telescopeWatch,
  type TelescopeCaution,
  type TelescopePointing,
  type TelescopeStatus,
} from './host-commands';

export type { TelescopeCaution, TelescopePointing, TelescopeStatus };

/** What the console asks of the host's telescope; the first watch (version 0) answers at once with the status. */
export interface TelescopeHost {
  connect(server: { host: string; port: number }): Promise<TelescopeStatus>;
  disconnect(): Promise<TelescopeStatus>;
  selectDevice(device: string): Promise<TelescopeStatus>;
  point(request: { ra: number; dec: number; latitude: number; longitude: number; elevation: number; confirm: string[] }): Promise<TelescopePointing>;
  sync(position: { ra: number; dec: number }): Promise<TelescopeStatus>;
  abort(): Promise<TelescopeStatus>;
  /** Keeps one watch waiting and hands over each newer status; the returned function stops it. */
  watch(onStatus: (status: TelescopeStatus) => void): () => void;
}

/**
 * After a refused watch (the bridge gone, or the host's queue of watches full), the next
 * is sent no sooner than this, so that a host that keeps refusing is not asked in a loop.
 */
const WATCH_RETRY_MS = 1000;

export function watchStatus(
  watch: (seen: number) => Promise<TelescopeStatus>,
  onStatus: (status: TelescopeStatus) => void,
  retryMs = WATCH_RETRY_MS,
): () => void {
  let stopped = false;
  let seen = 0;
  let timer: ReturnType<typeof setTimeout> | undefined;
  const next = () => {
    if (stopped) return;
    watch(seen).then(
      (status) => {
        if (stopped) return;
        // A status older than the one already shown (a watch that overtook another) changes nothing.
        if (status.version > seen) {
          seen = status.version;
          onStatus(status);
        }
        next();
      },
      () => {
        if (!stopped) timer = setTimeout(next, retryMs);
      },
    );
  };
  next();
  return () => {
    stopped = true;
    clearTimeout(timer);
  };
}

export const hostTelescope: TelescopeHost = {
  connect: (server) => telescopeConnect(server),
  disconnect: telescopeDisconnect,
  selectDevice: (device) => telescopeSelectDevice({ device }),
  point: (request) => telescopePoint(request),
  sync: (position) => telescopeSync(position),
  abort: telescopeAbort,
  watch: (onStatus) => watchStatus((seen) => telescopeWatch({ seen }), onStatus),
};
