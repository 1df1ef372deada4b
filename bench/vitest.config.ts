import { defineConfig } from 'vitest/config';

export default defineConfig({
  test: {
    root: import.meta.dirname,
    benchmark: { include: ['**/*.bench.ts'] },
  },
});
