import { defineConfig } from 'vitest/config';

// The real application under WebDriver: one program at a time, since each start
// brings up a whole web engine, and generous time limits for a slow machine.
export default defineConfig({
  test: {
    root: import.meta.dirname,
    include: ['**/*.e2e.ts'],
    environment: 'node',
    fileParallelism: false,
    testTimeout: 120_000,
    hookTimeout: 120_000,
  },
});
