#pragma once

#include <string>
#include <vector>

// The fields of a web form as a request body: URL-encoded, or in several parts once one of them holds bytes.
class WWWForm {
public:
    WWWForm();

    void AddField(std::string name, std::string text);
    void AddBinaryData(std::string name, std::string bytes);

    std::string ContentType() const;
    std::string Body() const;

private:
    struct Field {
        std::string name;
        std::string value;
        bool binary;
    };

    bool IsMultipart() const;

    std::vector<Field> mFields;
    std::string mBoundary;
};
