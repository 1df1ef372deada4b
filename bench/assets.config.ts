import { defineConfig } from 'vitest/config';

// The page script's size and its parse and run time in the real engine:
//   ASTROLUME_BUILD_DIR=build xvfb-run -a -s "-screen 0 1920x1200x24" \
//     npx vitest run --config bench/assets.config.ts
export default defineConfig({
  test: {
    root: import.meta.dirname,
    include: ['assets.e2e-bench.ts'],
    environment: 'node',
    testTimeout: 3_600_000,
    hookTimeout: 120_000,
  },
});
