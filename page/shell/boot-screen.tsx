import { useEffect, useRef, useState } from 'preact/hooks';
import './boot-screen.css';

export const LOADING_VIDEO = '/videos/loading.mp4';

interface BootScreenProps {
  /** Ends the boot phase; called by whichever exit comes first, harmless after that. */
  onDone: () => void;
}

/**
 * The loading video, full window, until it ends, fails, or is clicked or keyed away.
 *
 * WebKitGTK's media player refuses the app scheme, so a source pointing at the
 * asset itself would fail at once. The bytes are fetched instead and handed to the
 * player as an object URL. The source element is only rendered once that URL
 * exists: a source without an address would itself report an error. Fetching and
 * starting the player take a second or more on a slow machine, so the screen's
 * own background shows the title card meanwhile rather than a black window
 * (boot-screen.css; index.html asks for the picture before the script runs).
 */
export function BootScreen({ onDone }: BootScreenProps) {
  const video = useRef<HTMLVideoElement>(null);
  const address = useLoadingVideo(onDone);

  useEffect(() => {
    if (address) video.current?.play().catch(onDone);
  }, [address]);

  // Any key skips the video, as a click does, so the keyboard alone can enter the console.
  useEffect(() => {
    window.addEventListener('keydown', onDone);
    return () => window.removeEventListener('keydown', onDone);
  }, []);

  // Leaving the boot phase must not leave a media pipeline behind: removing the
  // element alone keeps the player and its decoded buffers until the element is
  // collected, which may be never while nothing presses for memory. The engine's
  // player cannot be torn down while it is still starting, though: it then waits
  // on this page's thread from one of its own, and tearing it down from here hangs
  // the page for good. So only a player that has shown time passing is released;
  // a video skipped before its first frame keeps its player, as removal alone would.
  useEffect(() => {
    const element = video.current;
    return () => {
      if (element && element.currentTime > 0) releasePlayer(element);
    };
  }, []);

  return (
    <div class="boot-screen" onClick={onDone}>
      <video ref={video} autoplay muted playsInline controls={false} loop={false} onEnded={onDone} onError={onDone}>
        {address && <source src={address} type="video/mp4" onError={onDone} />}
      </video>
    </div>
  );
}

/** Stops the player and drops its source, so the engine tears its pipeline down now. */
export function releasePlayer(element: HTMLVideoElement): void {
  element.pause();
  for (const source of [...element.querySelectorAll('source')]) source.remove();
  element.removeAttribute('src');
  element.load();
}

/** The loading video as an object URL; a failed fetch ends the boot phase at once. */
function useLoadingVideo(onFailure: () => void): string | undefined {
  const [address, setAddress] = useState<string>();
  useEffect(() => {
    let live = true;
    let objectUrl: string | undefined;
    fetch(LOADING_VIDEO)
      .then((response) => {
        if (!response.ok) throw new Error(`status ${response.status}`);
        return response.blob();
      })
      .then((bytes) => {
        if (!live) return;
        objectUrl = URL.createObjectURL(new Blob([bytes], { type: 'video/mp4' }));
        setAddress(objectUrl);
      })
      .catch(() => {
        if (live) onFailure();
      });
    return () => {
      live = false;
      if (objectUrl) URL.revokeObjectURL(objectUrl);
    };
  }, []);
  return address;
}
