import { IMAGE_CREDITS } from '../../catalog/credits';
import { linkBehaviour } from '../common/activation';
import { Masthead } from '../common/masthead';
import './style.css';

/** Right-aligned by the view itself: the style sheet leaves the header's last cell alone. */
const RIGHT = { textAlign: 'right' } as const;

interface CreditsViewProps {
  /** Opens a source page outside the console. */
  onOpenSource: (address: string) => void;
}

/** Who made the pictures that need attribution, and under which licence. */
export function CreditsView({ onOpenSource }: CreditsViewProps) {
  return (
    <>
      <Masthead kick="ATTRIBUTION" title="Image Credits">
        {`Object imagery is public-domain (NASA and others) or licensed from Wikimedia Commons. ${IMAGE_CREDITS.length} attributed images.`}
      </Masthead>
      <div class="credit-tbl boot">
        <div class="credit-row head">
          <div>Object</div>
          <div>Author</div>
          <div>License</div>
          <div style={RIGHT}>Source</div>
        </div>
        {IMAGE_CREDITS.map((credit) => (
          <div key={credit.id} class="credit-row">
            <div class="nm">{credit.name}</div>
            <div class="au">{credit.author}</div>
            <div class="li">{credit.license}</div>
            <div class="lk" {...linkBehaviour(() => onOpenSource(credit.page))}>
              VIEW ↗
            </div>
          </div>
        ))}
      </div>
      <p class="credit-note">
        Sky charts: constellation figures of the western sky culture from stellarium-data (Stellarium's team), licensed CC BY-SA 4.0;
        stars from the Yale Bright Star Catalogue, 5th revised edition (Yale University Observatory), as shipped by xplanet.
      </p>
    </>
  );
}
