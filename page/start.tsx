import { render } from 'preact';
import { Console } from './shell/console';

/** Marked once the console's script has been parsed and run up to its first render (bench/assets.e2e-bench.ts). */
const CONSOLE_RENDERED = 'astrolume:console-rendered';

render(<Console />, document.getElementById('root')!);
performance.mark(CONSOLE_RENDERED);
