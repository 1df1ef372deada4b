import { render } from 'preact';
import './style/console.css';

function Placeholder() {
  return <div class="placeholder">ASTROLUME</div>;
}

document.title = 'Astrolume';
render(<Placeholder />, document.getElementById('root')!);
