#pragma once

namespace thornveil {

/// Whatever commands run on behalf of.
class IFixedTime {
public:
    virtual ~IFixedTime() = default;
    /// Its waits count real time, through slow motion and pause.
    virtual bool fixedTime() const = 0;
};

/// The owner of a text that is typed out, whatever its class.
class ITypingPace : public IFixedTime {
public:
    /// UTF-16 units a second. At 0 or less the typing waits.
    virtual float fillSpeed() const = 0;
};

template <class T>
class IAutoFillText : public ITypingPace {
public:
    /// The owner as the end callback receives it.
    virtual T& value() = 0;

private:
    friend T;
    IAutoFillText() = default;
};

}  // namespace thornveil
