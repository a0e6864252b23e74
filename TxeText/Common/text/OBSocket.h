// A pane's hold on an object that may die first: the object's plug clears every socket plugged into it.
#pragma once

template <class T>
class OBSocket {
public:
    virtual ~OBSocket() = default;

    // Null when nothing is plugged in, or when the plugged object has gone.
    T* GetPlug() const { return mPlug; }
    virtual void SetPlug(T* plug) { mPlug = plug; }

private:
    T* mPlug = nullptr;
};
