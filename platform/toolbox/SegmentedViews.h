// Segmented views in place of the toolbox's: a row of buttons, each a segment with its own command,
// image, enabled state, value and behaviour. Segments are numbered from 1; calls with another
// index or on another control answer paramErr, 0 or false.
#pragma once

#include "platform/toolbox/Controls.h"
#include "platform/toolbox/Images.h"

using HISegmentBehavior = UInt32;

constexpr OSType kControlKindSegmentedView = FourCC("sgmt");
constexpr HISegmentBehavior kHISegmentBehaviorMomentary = 1;
constexpr HISegmentBehavior kHISegmentBehaviorRadio = 2;
constexpr HISegmentBehavior kHISegmentBehaviorToggles = 3;
constexpr HISegmentBehavior kHISegmentBehaviorSticky = 4;
constexpr OptionBits kHISegmentSendCmdToUserFocus = 1 << 0;

// A new view in a widget of its own, to be placed by its owner.
OSStatus HISegmentedViewCreate(int width, int height, ControlRef* outControl);
OSStatus HISegmentedViewSetSegmentCount(ControlRef view, UInt32 count);
UInt32 HISegmentedViewGetSegmentCount(ControlRef view);
OSStatus HISegmentedViewSetSegmentBehavior(ControlRef view, UInt32 segment, HISegmentBehavior behavior);
HISegmentBehavior HISegmentedViewGetSegmentBehavior(ControlRef view, UInt32 segment);
OSStatus HISegmentedViewChangeSegmentAttributes(ControlRef view, UInt32 segment, OptionBits setThese, OptionBits clearThese);
OptionBits HISegmentedViewGetSegmentAttributes(ControlRef view, UInt32 segment);
OSStatus HISegmentedViewSetSegmentCommand(ControlRef view, UInt32 segment, UInt32 command);
UInt32 HISegmentedViewGetSegmentCommand(ControlRef view, UInt32 segment);
// The segment holds a count of the image; null shows none.
OSStatus HISegmentedViewSetSegmentImage(ControlRef view, UInt32 segment, CGImageRef image);
// Borrowed.
CGImageRef HISegmentedViewGetSegmentImage(ControlRef view, UInt32 segment);
OSStatus HISegmentedViewSetSegmentEnabled(ControlRef view, UInt32 segment, bool enabled);
// The segment's own state, whether or not the whole view is enabled.
bool HISegmentedViewIsSegmentEnabled(ControlRef view, UInt32 segment);
OSStatus HISegmentedViewSetSegmentValue(ControlRef view, UInt32 segment, SInt32 value);
SInt32 HISegmentedViewGetSegmentValue(ControlRef view, UInt32 segment);
// The size the view needs to show every segment.
OSStatus GetBestControlSize(ControlRef control, int* outWidth, int* outHeight);
