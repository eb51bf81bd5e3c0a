/* tav/export.h - how the library's interface functions are marked for export. */
#ifndef TAV_EXPORT_H
#define TAV_EXPORT_H

#if defined(_WIN32) && defined(TAV_SHARED)
#ifdef TAV_BUILDING_LIBRARY
#define TAV_API __declspec(dllexport)
#else
#define TAV_API __declspec(dllimport)
#endif
#elif defined(__GNUC__)
#define TAV_API __attribute__((visibility("default")))
#else
#define TAV_API
#endif

#endif /* TAV_EXPORT_H */
