import { afterEach, describe, expect, it, vi } from 'vitest';
import type { TelescopeStatus } from './host-commands';
import { watchStatus } from './telescope';

const status = (version: number): TelescopeStatus => ({
  version,
  connection: 'disconnected',
  server: null,
  devices: [],
  device: null,
  deviceConnection: null,
  mount: null,
  tracking: null,
  position: null,
  target: null,
  message: null,
  error: null,
});

/** A host whose watches the test answers one by one. */
function host() {
  const waiting: { seen: number; answer: (value: TelescopeStatus) => void; refuse: (reason: string) => void }[] = [];
  const watch = (seen: number) => new Promise<TelescopeStatus>((answer, refuse) => waiting.push({ seen, answer, refuse }));
  return { watch, waiting };
}

const settle = () => vi.advanceTimersByTimeAsync(0);

describe("the page's watch of the telescope", () => {
  afterEach(() => vi.useRealTimers());

  it('keeps one watch waiting, passing the version last seen, and hands over only newer statuses', async () => {
    vi.useFakeTimers();
    const { watch, waiting } = host();
    const seen: number[] = [];
    const stop = watchStatus(watch, (found) => seen.push(found.version));
    expect(waiting.map((call) => call.seen)).toEqual([0]);
    waiting[0]!.answer(status(3));
    await settle();
    expect(waiting.map((call) => call.seen)).toEqual([0, 3]);
    waiting[1]!.answer(status(2)); // older than what the page has: dropped, and the watch goes on from 3
    await settle();
    expect(waiting[2]!.seen).toBe(3);
    waiting[2]!.answer(status(4));
    await settle();
    expect(seen).toEqual([3, 4]);
    stop();
    waiting[3]!.answer(status(5));
    await settle();
    expect(seen).toEqual([3, 4]);
    expect(waiting).toHaveLength(4);
  });

  it('after a refusal waits before asking again, rather than asking in a loop', async () => {
    vi.useFakeTimers();
    const { watch, waiting } = host();
    const stop = watchStatus(watch, () => undefined, 1000);
    waiting[0]!.refuse('the command bridge is not available');
    await vi.advanceTimersByTimeAsync(999);
    expect(waiting).toHaveLength(1);
    await vi.advanceTimersByTimeAsync(1);
    expect(waiting).toHaveLength(2);
    waiting[1]!.refuse('again');
    stop();
    await vi.advanceTimersByTimeAsync(5000);
    expect(waiting).toHaveLength(2);
  });
});
