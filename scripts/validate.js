// Run by scripts/validate, which installs the validator.
"use strict";

const fs = require("fs");
const path = require("path");
const validator = require("gltf-validator");

const ERROR = 0;

function documentsBelow(folder) {
    return fs.readdirSync(folder, { withFileTypes: true }).flatMap((entry) => {
        const file = path.join(folder, entry.name);
        if (entry.isDirectory()) return documentsBelow(file);
        return file.endsWith(".gltf") ? [file] : [];
    });
}

async function errorsIn(document) {
    const read = async (file) => new Uint8Array(await fs.promises.readFile(file));
    const readLinked = async (uri) => read(path.join(path.dirname(document), decodeURIComponent(uri)));
    try {
        const options = { format: "gltf", maxIssues: 0, externalResourceFunction: readLinked };
        const report = await validator.validateBytes(await read(document), options);
        return report.issues.messages
            .filter((issue) => issue.severity === ERROR)
            .map((issue) => `${issue.code} at ${issue.pointer ?? issue.offset}: ${issue.message}`);
    } catch (failure) {
        return [String(failure)];
    }
}

async function main(folders) {
    const documents = folders.flatMap(documentsBelow);
    let invalid = 0;
    for (const document of documents) {
        const errors = await errorsIn(document);
        errors.forEach((error) => console.error(`${document}: ${error}`));
        if (errors.length > 0) ++invalid;
    }
    console.log(`${documents.length} glTF documents, ${invalid} with errors.`);
    return documents.length > 0 && invalid === 0;
}

process.exitCode = 1;
main(process.argv.slice(2)).then((valid) => (process.exitCode = valid ? 0 : 1));
