import { cpSync, existsSync } from 'node:fs';
import { resolve } from 'node:path';
import type { Plugin } from 'vite';
import { defineConfig } from 'vitest/config';
import preact from '@preact/preset-vite';

const pageDir = resolve(import.meta.dirname, 'page');
// CMake may build several trees at once; each names its own output folder.
const distDir = resolve(import.meta.dirname, process.env.ASTROLUME_DIST_DIR ?? 'dist');

/** Pictures and the loading video are served under their own paths, unhashed. */
function copyMedia(): Plugin {
  return {
    name: 'astrolume-media',
    apply: 'build',
    writeBundle() {
      for (const folder of ['images', 'videos']) {
        const from = resolve(pageDir, folder);
        if (existsSync(from)) cpSync(from, resolve(distDir, folder), { recursive: true });
      }
    },
  };
}

export default defineConfig({
  root: pageDir,
  publicDir: resolve(pageDir, 'public'),
  plugins: [preact(), copyMedia()],
  build: {
    outDir: distDir,
    emptyOutDir: true,
    assetsDir: 'assets',
    modulePreload: false,
    // One style sheet, linked by the document itself, although the console's script
    // is loaded on its own after the first frame (main.tsx).
    cssCodeSplit: false,
    rollupOptions: {
      output: {
        entryFileNames: 'assets/index-[hash].js',
        chunkFileNames: 'assets/index-[hash].js',
        assetFileNames: 'assets/index-[hash][extname]',
      },
    },
  },
  server: { port: 1420, strictPort: true },
  test: {
    root: import.meta.dirname,
    // The page's tests, those of the scripts the host injects into it (src/<part>/js/), and
    // those of the build's generators and checks.
    include: ['page/**/*.test.ts', 'page/**/*.test.tsx', 'src/*/js/*.test.ts', 'tools/**/*.test.ts', 'scripts/*.test.mjs'],
    environment: 'node',
  },
});
