import { defineConfig } from 'vitest/config';

// The telescope in the real web engine, run on demand:
//   ASTROLUME_BUILD_DIR=build xvfb-run -a -s "-screen 0 1920x1200x24" \
//     npx vitest run --config bench/telescope.config.ts
export default defineConfig({
  test: {
    root: import.meta.dirname,
    include: ['telescope.e2e-bench.ts'],
    environment: 'node',
    testTimeout: 600_000,
    hookTimeout: 120_000,
  },
});
