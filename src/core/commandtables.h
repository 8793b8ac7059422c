#pragma once
// Built-in command tables of the form-code interpreter. Both end with an
// empty name.

namespace hw {

// Every command that creates or addresses a gadget, menu, toolbar or status
// bar (128 names). Window, image and font commands are deliberately absent.
inline constexpr const char* kObjectCommands[] = {
    "AddGadgetColumn", "AddGadgetItem", "ButtonGadget", "ButtonImageGadget", "CalendarGadget", "CanvasGadget",
    "CanvasOutput", "ChangeListIconGadgetDisplay", "CheckBoxGadget", "ClearGadgetItemList", "ClearGadgetItems",
    "CloseGadgetList", "ComboBoxGadget", "ContainerGadget", "CountGadgetItems", "DateGadget", "DisableGadget",
    "EditorGadget", "ExplorerComboGadget", "ExplorerListGadget", "ExplorerTreeGadget", "Frame3DGadget",
    "FrameGadget", "FreeGadget", "GadgetHeight", "GadgetID", "GadgetItemID", "GadgetToolTip", "GadgetType",
    "GadgetWidth", "GadgetX", "GadgetY", "GetActiveGadget", "GetGadgetAttribute", "GetGadgetColor",
    "GetGadgetData", "GetGadgetFont", "GetGadgetItemAttribute", "GetGadgetItemColor", "GetGadgetItemData",
    "GetGadgetItemState", "GetGadgetItemText", "GetGadgetState", "GetGadgetText", "HideGadget", "HyperLinkGadget",
    "IPAddressGadget", "ImageGadget", "IsGadget", "ListIconGadget", "ListViewGadget", "MDIGadget",
    "OpenGadgetList", "OpenGLGadget", "OptionGadget", "PanelGadget", "ProgressBarGadget", "RemoveGadgetColumn",
    "RemoveGadgetItem", "ResizeGadget", "ScrollAreaGadget", "ScrollBarGadget", "SetActiveGadget",
    "SetGadgetAttribute", "SetGadgetColor", "SetGadgetData", "SetGadgetFont", "SetGadgetItemAttribute",
    "SetGadgetItemColor", "SetGadgetItemData", "SetGadgetItemState", "SetGadgetItemText", "SetGadgetState",
    "SetGadgetText", "ShortcutGadget", "SpinGadget", "SplitterGadget", "StringGadget", "TextGadget",
    "TrackBarGadget", "TreeGadget", "WebGadget", "WebGadgetPath", "WebViewGadget", "ScintillaGadget", "CloseSubMenu", "CreateImageMenu", "CreateMenu",
    "CreatePopupImageMenu", "CreatePopupMenu", "DisableMenuItem", "DisplayPopupMenu", "FreeMenu",
    "GetMenuItemState", "GetMenuItemText", "GetMenuTitleText", "HideMenu", "IsMenu", "MenuBar", "MenuHeight",
    "MenuID", "MenuItem", "MenuTitle", "OpenSubMenu", "SetMenuItemState", "SetMenuItemText", "SetMenuTitleText",
    "CreateToolBar", "DisableToolBarButton", "FreeToolBar", "GetToolBarButtonState", "IsToolBar",
    "SetToolBarButtonState", "ToolBarHeight", "ToolBarID", "ToolBarImageButton", "ToolBarSeparator",
    "ToolBarStandardButton", "ToolBarToolTip", "AddStatusBarField", "CreateStatusBar", "FreeStatusBar",
    "IsStatusBar", "StatusBarHeight", "StatusBarID", "StatusBarImage", "StatusBarProgress", "StatusBarText", ""};

// The gadget-creating commands of PureBasic 6 (36 names).
inline constexpr const char* kGadgetCommands[] = {
    "ButtonGadget", "ButtonImageGadget", "CalendarGadget", "CanvasGadget", "CheckBoxGadget", "ComboBoxGadget",
    "ContainerGadget", "DateGadget", "EditorGadget", "ExplorerComboGadget", "ExplorerListGadget",
    "ExplorerTreeGadget", "Frame3DGadget", "FrameGadget", "HyperLinkGadget", "IPAddressGadget", "ImageGadget",
    "ListIconGadget", "ListViewGadget", "MDIGadget", "OpenGLGadget", "OptionGadget", "PanelGadget",
    "ProgressBarGadget", "ScrollAreaGadget", "ScrollBarGadget", "ShortcutGadget", "SpinGadget", "SplitterGadget",
    "StringGadget", "TextGadget", "TrackBarGadget", "TreeGadget", "WebGadget", "WebViewGadget", "ScintillaGadget", ""};

}  // namespace hw
