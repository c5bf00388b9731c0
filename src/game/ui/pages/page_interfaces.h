// How a page's own scripts hear about the page's life. The page collects
// every component below its root that implements one of these, inactive
// ones included, and calls them at the moments named on each operation.
#pragma once

class IAwake {
public:
    virtual ~IAwake() = default;
    virtual void OnAwake() = 0;  // once, when the page initialises
};

class IShowUI {
public:
    virtual ~IShowUI() = default;
    virtual void OnStartShowing() = 0;  // before the page object is switched on
    virtual void OnHide() = 0;          // after the hide transition switched it off
};

class IRefresh {
public:
    virtual ~IRefresh() = default;
    virtual void OnRefresh() = 0;
};

class IAlreadyOpen {
public:
    virtual ~IAlreadyOpen() = default;
    virtual void OnAlreadyOpen() = 0;  // a show was asked for while the page is up
};
