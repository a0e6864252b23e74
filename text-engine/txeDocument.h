// The engine document: one text with its blocks, tables, runs, selection, shapes, settings and hooks, named by the
// handle of the memory array that holds its record. Every operation takes the handle and ends its own use of it.
#pragma once

#include "text-engine/txeRecords.h"

inline constexpr std::int32_t kTxeFormatVersion = 0x20001;
inline constexpr std::uint32_t kTxeOwnEncoding = 0x10000001;

// The device is kTxeCurrentPort, kTxeGlobalsDevice (shared, not owned) or a port; each area is copied, or empty when
// none is given. Null when the document could not be made; nothing of it is left behind.
txeMemory txeCreateDocument(txeGlobals* globals, txePlatformPort device, txeMemory visibleArea, txeMemory pageArea,
                            txeMemory exclusionArea, std::uint32_t attributes);
txeMemory txeNewDocument(txeGlobals* globals);
// A failure is raised with its code.
txeMemory txeDuplicateDocument(txeMemory document);
void txeDisposeDocument(txeMemory document);

std::int32_t txeTextSize(txeMemory document);
std::uint32_t txeGetAttributes(txeMemory document);
std::uint32_t txeGetAttributes2(txeMemory document);
// Whether the stored flags changed. The document's ownership of its device is not the caller's to change.
bool txeSetAttributes(std::uint32_t attributes, txeMemory document);
bool txeSetAttributes2(std::uint32_t attributes, txeMemory document);

void txeGetLayoutRecord(txeLayoutRecord* record, txeMemory document);
// Whether a change marks the whole text for layout again.
enum class txeLayOutAgain { No, Yes };

void txeSetLayoutRecord(const txeLayoutRecord* record, txeMemory document, txeLayOutAgain layOutAgain,
                        txeDrawMode drawMode);
void txeGetDocInfo(txeGraphicDevice* device, txeMemory document);
// The document takes the device over.
void txeSetDocInfo(const txeGraphicDevice* device, txeMemory document);
void txeGetDeviceOrigin(txePoint* origin, txeMemory document);
void txeGetDocumentHooks(txeHookTable* hooks, txeMemory document);
void txeSetDocumentHooks(const txeHookTable* hooks, txeMemory document, txeLayOutAgain layOutAgain);

// Each area given is copied in.
void txeSetAreas(txeMemory visibleArea, txeMemory pageArea, txeMemory exclusionArea, txeMemory document);
// Which areas txeOffsetAreas moves.
enum : std::uint32_t { kTxeMovePageArea = 0x1, kTxeMoveVisibleArea = 0x2, kTxeMoveExclusionArea = 0x4 };
void txeOffsetAreas(std::int32_t horizontal, std::int32_t vertical, std::uint32_t areas, txeMemory document);
void txeGetScale(txeScaling* scaling, txeMemory document);
// A factor whose two halves are equal is kept as set but draws unscaled.
void txeSetScale(const txeScaling* scaling, txeDrawMode drawMode, txeMemory document);
void txeGetBackgroundColor(txeColor* color, txeMemory document);
void txeSetBackgroundColor(const txeColor* color, txeMemory document);

// -1 gives the selection start; any other offset is clamped to the text.
std::int32_t txeClampOffset(txeDocument* document, std::int32_t offset);
void txeSetExtentFromPageArea(txeDocument* document);
