#pragma once

/// The way by which parameter values reach the preset manager's active bank. Message thread only.
class ParamEditIFace
{
public:
    virtual ~ParamEditIFace() = default;

    /// What is set between this and `endEdit` is one undo step.
    virtual void beginEdit() = 0;

    /// Records a plain value and, unless `dontForward`, sends it on to the processor and the host.
    virtual void setParam(int index, float value, bool dontForward) = 0;

    virtual void endEdit() = 0;
    virtual bool isEditing() const = 0;
};
