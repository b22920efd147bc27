// Reads a running program's window through UI Automation's client functions, as a Windows screen
// reader does, and prints what it finds, one line per element, for a test script to compare:
//
//   uia_probe.exe <start of the window's title> [<levels>]
//
// It reads the window's element and the elements <levels> steps below it (all without <levels>).
//
// Lines are tab-separated:
//   reach    <step> ok|failed [detail]   how far the client got: window, library, export, node,
//                                        children
//   element  <depth> <control type> <name> <description> <help> <value> <toggle> <selected>
//            <enabled> <focusable> <focused> <x,y,w,h> <framework>
// A property the client cannot read of the element prints as "-". The client functions are
// looked up in uiautomationcore.dll at run time: MinGW-w64 declares and links only the provider
// side.
#include <windows.h>

#include <ole2.h>
#include <oleauto.h>
#include <uiautomationclient.h>
#include <uiautomationcore.h>

#include <fcntl.h>
#include <io.h>

#include <cmath>
#include <cstdio>
#include <string>

// MinGW-w64's uiautomationcoreapi.h names a parameter "new", which C++ cannot read.
DECLARE_HANDLE(HUIANODE);

namespace {

enum ConditionType { ConditionType_True = 0 };
struct UiaCondition {
    ConditionType type;
};
enum TreeScope { TreeScope_Element = 1 };
enum AutomationElementMode { AutomationElementMode_Full = 1 };
struct UiaCacheRequest {
    UiaCondition* viewCondition;
    TreeScope scope;
    PROPERTYID* properties;
    int propertyCount;
    PATTERNID* patterns;
    int patternCount;
    AutomationElementMode mode;
};

using NodeFromHandle = HRESULT(WINAPI*)(HWND, HUIANODE*);
using GetPropertyValue = HRESULT(WINAPI*)(HUIANODE, PROPERTYID, VARIANT*);
using Navigate = HRESULT(WINAPI*)(HUIANODE, NavigateDirection, UiaCondition*, UiaCacheRequest*,
                                  SAFEARRAY**, BSTR*);
using NodeFromVariant = HRESULT(WINAPI*)(VARIANT*, HUIANODE*);
using NodeRelease = BOOL(WINAPI*)(HUIANODE);

struct Client {
    NodeFromHandle nodeFromHandle;
    GetPropertyValue getPropertyValue;
    Navigate navigate;
    NodeFromVariant nodeFromVariant;
    NodeRelease nodeRelease;
};

void reach(const char* step, bool ok, const std::string& detail = {}) {
    std::printf("reach\t%s\t%s\t%s\n", step, ok ? "ok" : "failed", detail.c_str());
    // What was read stays readable when a step never returns.
    std::fflush(stdout);
}

std::string hex(HRESULT hr) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08lx", static_cast<unsigned long>(hr));
    return text;
}

std::string utf8(const wchar_t* text, int length) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string out(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), size, nullptr, nullptr);
    return out;
}

const char* controlTypeName(int id) {
    static const char* const names[] = {
        "button",      "calendar",  "check-box", "combo-box",  "edit",      "hyperlink", "image",
        "list-item",   "list",      "menu",      "menu-bar",   "menu-item", "progress",  "radio",
        "scroll-bar",  "slider",    "spinner",   "status-bar", "tab",       "tab-item",  "text",
        "tool-bar",    "tool-tip",  "tree",      "tree-item",  "custom",    "group",     "thumb",
        "data-grid",   "data-item", "document",  "split",      "window",    "pane",      "header",
        "header-item", "table",     "title-bar", "separator",
    };
    const int index = id - 50000;
    return index >= 0 && index < int(std::size(names)) ? names[index] : "unknown";
}

// A rectangle's left, top, width and height, in whole pixels, as "x,y,w,h".
std::string numbers(SAFEARRAY* array) {
    LONG low = 0, high = -1;
    SafeArrayGetLBound(array, 1, &low);
    SafeArrayGetUBound(array, 1, &high);
    std::string out;
    for (LONG i = low; i <= high; ++i) {
        double number = 0;
        SafeArrayGetElement(array, &i, &number);
        out += (out.empty() ? "" : ",") + std::to_string(std::lround(number));
    }
    return out;
}

class Node {
public:
    Node(const Client& client, HUIANODE node) : client_(client), node_(node) {}
    ~Node() {
        if (node_)
            client_.nodeRelease(node_);
    }
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // The property as text, "-" where the element does not support it.
    std::string text(PROPERTYID property) const {
        VARIANT value;
        VariantInit(&value);
        std::string out = "-";
        if (SUCCEEDED(client_.getPropertyValue(node_, property, &value))) {
            if (value.vt == VT_BSTR && value.bstrVal)
                out = utf8(value.bstrVal, int(SysStringLen(value.bstrVal)));
            else if (value.vt == VT_I4)
                out = std::to_string(value.lVal);
            else if (value.vt == VT_BOOL)
                out = value.boolVal ? "yes" : "no";
            else if (value.vt == (VT_ARRAY | VT_R8) && value.parray)
                out = numbers(value.parray);
        }
        VariantClear(&value);
        return out;
    }

    // The first child (or the next sibling) in the raw view, or an empty node.
    HUIANODE step(NavigateDirection direction, HRESULT* result = nullptr) const {
        UiaCondition all{ConditionType_True};
        UiaCacheRequest request{};
        request.viewCondition = &all;
        request.scope = TreeScope_Element;
        request.mode = AutomationElementMode_Full;
        SAFEARRAY* data = nullptr;
        BSTR structure = nullptr;
        const HRESULT hr = client_.navigate(node_, direction, &all, &request, &data, &structure);
        if (result)
            *result = hr;
        HUIANODE next = nullptr;
        if (SUCCEEDED(hr) && data) {
            LONG index[2] = {0, 0};
            VARIANT element;
            VariantInit(&element);
            if (SUCCEEDED(SafeArrayGetElement(data, index, &element)))
                client_.nodeFromVariant(&element, &next);
            VariantClear(&element);
        }
        if (data)
            SafeArrayDestroy(data);
        SysFreeString(structure);
        return next;
    }

private:
    const Client& client_;
    HUIANODE node_;
};

std::string toggleState(const std::string& value) {
    if (value == "0")
        return "off";
    if (value == "1")
        return "on";
    if (value == "2")
        return "mixed";
    return value;
}

void printElement(const Node& node, int depth) {
    const std::string type = node.text(UIA_ControlTypePropertyId);
    std::printf(
        "element\t%d\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\n", depth,
        type == "-" ? "-" : controlTypeName(std::stoi(type)), node.text(UIA_NamePropertyId).c_str(),
        node.text(UIA_FullDescriptionPropertyId).c_str(), node.text(UIA_HelpTextPropertyId).c_str(),
        node.text(UIA_ValueValuePropertyId).c_str(),
        toggleState(node.text(UIA_ToggleToggleStatePropertyId)).c_str(),
        node.text(UIA_SelectionItemIsSelectedPropertyId).c_str(),
        node.text(UIA_IsEnabledPropertyId).c_str(),
        node.text(UIA_IsKeyboardFocusablePropertyId).c_str(),
        node.text(UIA_HasKeyboardFocusPropertyId).c_str(),
        node.text(UIA_BoundingRectanglePropertyId).c_str(),
        node.text(UIA_FrameworkIdPropertyId).c_str());
    std::fflush(stdout);
}

// Prints the element and what lies below it down to level `last`, and hands back its next sibling;
// returns how many elements that was.
int walk(const Client& client, HUIANODE handle, int depth, int last, HUIANODE* sibling) {
    const Node node(client, handle);
    printElement(node, depth);
    int count = 1;
    if (depth == last)
        return count;
    HRESULT hr = S_OK;
    HUIANODE child = node.step(NavigateDirection_FirstChild, &hr);
    if (depth == 0)
        reach("children", child != nullptr, hex(hr));
    while (child)
        count += walk(client, child, depth + 1, last, &child);
    if (sibling)
        *sibling = node.step(NavigateDirection_NextSibling);
    return count;
}

struct Search {
    std::wstring prefix;
    HWND found = nullptr;
};

BOOL CALLBACK matchTitle(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<Search*>(data);
    wchar_t title[512];
    const int length = GetWindowTextW(window, title, int(std::size(title)));
    if (IsWindowVisible(window) && std::wstring(title, length).rfind(search->prefix, 0) == 0) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

template <typename Function> bool resolve(HMODULE library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
    reach("export", function != nullptr, name);
    return function != nullptr;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: uia_probe.exe <start of the window's title> [<levels>]\n");
        return 2;
    }
    const int levels = argc == 3 ? _wtoi(argv[2]) : -1;
    // Lines end as a Unix script reads them.
    _setmode(_fileno(stdout), _O_BINARY);
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);

    Search search{argv[1]};
    EnumWindows(matchTitle, reinterpret_cast<LPARAM>(&search));
    reach("window", search.found != nullptr);
    if (!search.found)
        return 1;

    HMODULE library = LoadLibraryW(L"uiautomationcore.dll");
    reach("library", library != nullptr);
    if (!library)
        return 1;
    Client client{};
    bool resolved = resolve(library, "UiaNodeFromHandle", client.nodeFromHandle);
    resolved &= resolve(library, "UiaGetPropertyValue", client.getPropertyValue);
    resolved &= resolve(library, "UiaNavigate", client.navigate);
    resolved &= resolve(library, "UiaHUiaNodeFromVariant", client.nodeFromVariant);
    resolved &= resolve(library, "UiaNodeRelease", client.nodeRelease);
    if (!resolved)
        return 1;

    HUIANODE root = nullptr;
    const HRESULT hr = client.nodeFromHandle(search.found, &root);
    reach("node", SUCCEEDED(hr) && root, hex(hr));
    if (!root)
        return 1;
    const int count = walk(client, root, 0, levels, nullptr);
    std::printf("elements\t%d\n", count);
    CoUninitialize();
    return 0;
}
