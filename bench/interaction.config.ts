import { defineConfig } from 'vitest/config';

// The interaction walk in the real web engine, run on demand (about 15 minutes):
//   ASTROLUME_BUILD_DIR=build xvfb-run -a -s "-screen 0 1920x1200x24" \
//     npx vitest run --config bench/interaction.config.ts
export default defineConfig({
  test: {
    root: import.meta.dirname,
    include: ['interaction.e2e-bench.ts'],
    environment: 'node',
    testTimeout: 3_600_000,
    hookTimeout: 120_000,
  },
});
