import { render } from 'preact';
import { Console } from './shell/console';

render(<Console />, document.getElementById('root')!);
