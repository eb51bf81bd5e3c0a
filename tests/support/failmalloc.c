/* failmalloc.c - preloaded into a program under test: its k-th call of malloc, calloc or
 * realloc fails (k from the environment variable TAV_FAIL_ALLOC; none when it is unset), and
 * with TAV_COUNT_ALLOC=FILE the number of calls made is written to FILE at exit. The calls
 * are passed on to the C library's own functions. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static void* (*real_malloc)(size_t);
static void* (*real_calloc)(size_t, size_t);
static void* (*real_realloc)(void*, size_t);
static void (*real_free)(void*);
static long calls, fail_at = -1;
static int resolving;

/* dlsym may itself allocate (calloc) before the real functions are known: a small static
 * area serves those first requests. */
static char early[4096];
static size_t early_used;

static void* early_alloc(size_t n) {
  size_t at = (early_used + 15) & ~(size_t)15;
  if (at + n > sizeof early) return NULL;
  early_used = at + n;
  return early + at;
}

static void resolve(void) {
  const char* k;
  resolving = 1;
  real_malloc = (void* (*)(size_t))dlsym(RTLD_NEXT, "malloc");
  real_calloc = (void* (*)(size_t, size_t))dlsym(RTLD_NEXT, "calloc");
  real_realloc = (void* (*)(void*, size_t))dlsym(RTLD_NEXT, "realloc");
  real_free = (void (*)(void*))dlsym(RTLD_NEXT, "free");
  resolving = 0;
  k = getenv("TAV_FAIL_ALLOC");
  if (k) fail_at = strtol(k, NULL, 10);
}

static int fails(void) {
  if (++calls == fail_at) {
    errno = ENOMEM;
    return 1;
  }
  return 0;
}

void* malloc(size_t n) {
  if (!real_malloc) {
    if (resolving) return early_alloc(n);
    resolve();
  }
  return fails() ? NULL : real_malloc(n);
}

void* calloc(size_t n, size_t size) {
  if (!real_calloc) {
    if (resolving) {
      void* p = early_alloc(n * size);
      if (p) memset(p, 0, n * size);
      return p;
    }
    resolve();
  }
  return fails() ? NULL : real_calloc(n, size);
}

void* realloc(void* p, size_t n) {
  if (!real_realloc) resolve();
  return fails() ? NULL : real_realloc(p, n);
}

void free(void* p) {
  if (!p || ((char*)p >= early && (char*)p < early + sizeof early)) return;
  if (!real_free) resolve();
  real_free(p);
}

__attribute__((destructor)) static void report(void) {
  const char* path = getenv("TAV_COUNT_ALLOC");
  long made = calls;
  FILE* f;
  if (!path) return;
  f = fopen(path, "w");
  if (!f) return;
  fprintf(f, "%ld\n", made);
  fclose(f);
}
