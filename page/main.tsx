import { render } from 'preact';
import { Console } from './console/console';
import './style/console.css';

render(<Console />, document.getElementById('root')!);
